// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Form2.h"
#include "game/RandomSource.h"
#include "platform/SystemSoundPlayer.h"
#include "resources/Resources.h"

#include <QApplication>
#include <functional>
#include <memory>

class TimerDriver;

// How the program is put together, once for main.cpp and the benchmarks that measure the program as it runs, so
// that the two cannot drift apart. A benchmark chooses only the timers, the leaderboard's folder and what it does
// once the program has started.
namespace Program {

// The application as the program runs it: a private runtime folder first where the shell gave none, then the
// QApplication with a steady cursor and the version. argc must outlive it.
std::unique_ptr<QApplication> makeApplication(int &argc, char **argv);

// The leaderboard's folder: beside the program, or the user's own (RankFolder::choose). Once the application
// exists.
QString leaderboardFolder();

// What the game window runs on besides its timers: the catalogue, the system's sound player and chance. It must
// outlive the window.
struct Services
{
    Form2::Services forGame(TimerDriver &timers, const QString &leaderboardFolder);

    Resources resources;
    SystemSoundPlayer sound;
    ClockSeededRandom random;
};

// Shows game and sets up the Song face; the sound player is then chosen at the first press of a mouse button, or,
// where started is given, from the event loop just before it is called.
void start(Form2 &game, Services &services, const std::function<void()> &started = {});

} // namespace Program
