// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts the game window into a state worth a screenshot and leaves it on screen until the process is ended.
// Time is virtual and sound is recorded, not played, so every run shows the same picture.
//
//   pomelund_tour start      the window as it opens
//   pomelund_tour level N    the first board on level N (0..3), while its first word is being spoken
//   pomelund_tour help       the window as it opens, with the instructions open over it
//   pomelund_tour gameover   a game lost behind the instructions, with the leaderboard open over both
#include "platform/SongFont.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <cstdio>
#include <random>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const bool level = args.size() == 2 && args[0] == QStringLiteral("level");
    const QString shown = args.value(0);
    const QStringList alone { QStringLiteral("start"), QStringLiteral("help"), QStringLiteral("gameover") };
    if (!level && (args.size() != 1 || !alone.contains(shown))) {
        std::fprintf(stderr, "usage: pomelund_tour start | level N | help | gameover\n");
        return 2;
    }
    GameFixture game;
    game.form->show();
    if (shown == QStringLiteral("gameover")) {
        // Four wrong answers, then the instructions, behind which the question clock takes the last life.
        game.startGame();
        for (int lost = 1; lost < 5; ++lost)
            game.answerWrong();
        game.click(game.form->PicBh);
        game.clock.advance(20000);
    } else if (shown == QStringLiteral("help")) {
        game.click(game.form->PicBh);
    }
    if (level) {
        // A fixed draw per level, so each level shows other words and every run the same.
        std::mt19937 engine(args[1].toUInt() + 1);
        QList<float> draws;
        for (int i = 0; i < 200; ++i)
            draws << std::uniform_real_distribution<float>(0.0f, 0.999f)(engine);
        game.random.script(draws);
        game.startGame();
        game.nextBoardOnLevel(int16_t(args[1].toInt()));
        game.clock.advance(100);
    }
    return app.exec();
}
