// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as main.cpp starts it, with a game started at once: a board on the screen, the question clock
// ticking, the first word spoken and then no answer (a child thinking; a question times out after 10 s). Used
// to measure what a running game costs between answers. Its leaderboard folder is a fresh temporary one.
#include "app/Program.h"
#include "controls/QtTimerDriver.h"
#include "tests/TestSupport.h"

#include <QTemporaryDir>

int main(int argc, char **argv)
{
    const auto app = Program::makeApplication(argc, argv);
    const QTemporaryDir folder;
    Program::Services services;
    QtTimerDriver timers;
    GameDriver game;
    game.form = std::make_unique<Form2>(services.forGame(timers, folder.path()));
    Program::start(*game.form, services, [&game] { game.startGame(); });
    return app->exec();
}
