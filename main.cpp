#include "game/Form2.h"
#include "leaderboard/RankFolder.h"
#include "platform/QtTimerDriver.h"
#include "platform/RandomSource.h"
#include "platform/Resources.h"
#include "platform/SongFont.h"
#include "platform/SystemSoundPlayer.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installSongFont();

    Resources resources;
    SystemSoundPlayer sound;
    QtTimerDriver timers;
    ClockSeededRandom random;
    const QString leaderboardFolder = RankFolder::choose(QCoreApplication::applicationDirPath(), RankFolder::perUser());
    Form2 game({ resources, sound, timers, random, leaderboardFolder });
    game.show();
    // The window first; then the choice of the sound player, and every picture decoded once, so that no board
    // and no scene waits for its first decoding.
    QTimer::singleShot(0, &game, [&sound, &resources] {
        sound.open();
        resources.decodeAllPictures();
    });
    return app.exec();
}
