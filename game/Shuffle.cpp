// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Shuffle.h"

#include <algorithm>

void shuffleOrder(std::array<int16_t, GameState::TableSize> &aOrder, int16_t n, RandomSource &random)
{
    for (int16_t i = 0; i < n; ++i)
        aOrder[i] = i;
    random.reseed();
    // Each pass takes the entry at a random position j out and inserts it at position i; the entries between
    // move up or down by one place.
    for (int i = 0; i < n; ++i) {
        const float r = random.next();
        const int j = std::min(int(r * float(n)), n - 1); // r * n may round up to n when r is just below 1
        const int16_t t = aOrder[j];
        if (j < i) {
            for (int k = j; k <= i - 1; ++k)
                aOrder[k] = aOrder[k + 1];
            aOrder[i] = t;
        } else if (j > i) {
            for (int k = j; k >= i + 1; --k)
                aOrder[k] = aOrder[k - 1];
            aOrder[i] = t;
        }
    }
}
