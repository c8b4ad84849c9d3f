// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/RandomSource.h"
#include "resources/Resources.h"
#include "tests/TestSupport.h"

#include <QTemporaryDir>
#include <memory>

class SoundPlayer;
class TimerDriver;

// A game window for benchmarks: the real catalogue and chance, the given player and timers, and its program
// folder in a fresh temporary folder. Input goes in as a user makes it, by mouse clicks.
struct BenchGame : GameDriver
{
    BenchGame(SoundPlayer &sound, TimerDriver &timers);
    ~BenchGame() { form.reset(); } // the window goes before the catalogue and chance it uses

    QTemporaryDir folder;
    Resources resources;
    ClockSeededRandom random;
};
