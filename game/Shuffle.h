// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameState.h"
#include "game/RandomSource.h"

// Leaves a random permutation of 0..n-1 in aOrder[0..n-1] and does not touch the entries from n on.
// The generator is re-seeded at every call. 0 <= n <= 62.
void shuffleOrder(std::array<int16_t, GameState::TableSize> &aOrder, int16_t n, RandomSource &random);
