// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as main.cpp starts it, with the leaderboard window opened once it has started, as a game over
// opens it, for a score that enters the table. Used to measure what the two windows cost while they wait for the
// child. With no window manager to do it, it gives the leaderboard window the input focus itself, as a desktop
// would.
//
//   pomelund_leaderboard_idle FOLDER    FOLDER holds the leaderboard file, as the program's folder would
#include "app/Program.h"
#include "controls/QtTimerDriver.h"

#include <cstdio>

int main(int argc, char **argv)
{
    const auto app = Program::makeApplication(argc, argv);
    if (app->arguments().size() != 2) {
        std::fprintf(stderr, "usage: pomelund_leaderboard_idle FOLDER\n");
        return 2;
    }
    const QString folder = app->arguments().at(1);
    Program::Services services;
    QtTimerDriver timers;
    Form2 game(services.forGame(timers, folder));
    WindowGate gate(game);
    Program::start(game, services, [&game, &gate, &folder] {
        game.LeaderboardWindow.Show(gate, folder + QLatin1Char('/'), 1, 1234);
        game.LeaderboardWindow.activateWindow();
    });
    return app->exec();
}
