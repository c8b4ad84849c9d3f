// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts the game window into a state worth a screenshot and leaves it on screen until the process is ended.
// Time is virtual and sound is recorded, not played, so every run shows the same picture.
//
//   pomelund_tour start      the window as it opens
//   pomelund_tour level N    the first board on level N (0..3), while its first word is being spoken
#include "tests/TestSupport.h"

#include <QApplication>
#include <cstdio>
#include <random>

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
