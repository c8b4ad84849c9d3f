// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Program.h"
#include "controls/QtTimerDriver.h"

int main(int argc, char **argv)
{
    const auto app = Program::makeApplication(argc, argv);
    Program::Services services;
    QtTimerDriver timers;
    Form2 game(services.forGame(timers, Program::leaderboardFolder()));
    Program::start(game, services);
    return app->exec();
}
