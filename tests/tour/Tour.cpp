// Puts the game window into a state worth a screenshot and leaves it on screen until the process is ended.
// Time is virtual and sound is recorded, not played, so every run shows the same picture.
//
//   pomelund_tour start      the window as it opens
//   pomelund_tour level N    the first board on level N (0..3), while its first word is being spoken
#include "platform/SongFont.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const bool level = args.size() == 2 && args[0] == QStringLiteral("level");
    if (!level && args != QStringList { QStringLiteral("start") }) {
        std::fprintf(stderr, "usage: pomelund_tour start | level N\n");
        return 2;
    }
    GameFixture game;
    game.form->show();
    if (level) {
        game.startGame();
        game.state().nLevel = int16_t(args[1].toInt());
        game.state().nLevelStart = 32767;
        game.finishBoard();
        game.clock.advance(3000 + 100);
    }
    return app.exec();
}
