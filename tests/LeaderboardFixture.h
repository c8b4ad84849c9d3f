// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "leaderboard/Form3.h"
#include "leaderboard/Form3Controls.h"
#include "platform/Resources.h"
#include "platform/WindowGate.h"
#include "tests/LeaderboardFiles.h"
#include "tests/ManualClock.h"
#include "tests/RecordingSoundPlayer.h"

#include <QWidget>

// The leaderboard window on its own, with a plain window standing in for the game window and a leaderboard
// folder of its own.
struct LeaderboardFixture : LeaderboardFolder
{
    LeaderboardFixture();

    void open(int32_t score); // as the game over opens it
    Form3Controls &c() const { return *form.controls(); }
    QList<int> soundIds() const;

    Resources resources;
    ManualClock clock;
    RecordingSoundPlayer sound { clock };
    QWidget game;
    WindowGate gate { game };
    Form3 form { resources, sound, clock };
};
