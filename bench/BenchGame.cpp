// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchGame.h"

#include "platform/SongFont.h"

BenchGame::BenchGame(SoundPlayer &sound, TimerDriver &timers)
{
    SongFont::install();
    // Made in the body: form belongs to the base, constructed before the folder, catalogue and
    // chance used here.
    form = std::make_unique<Form2>(Form2::Services { resources, sound, timers, random, folder.path() });
}
