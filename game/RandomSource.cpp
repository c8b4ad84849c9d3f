// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/RandomSource.h"

#include <chrono>

void ClockSeededRandom::reseed()
{
    const auto ticks = quint64(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const quint64 mixed = ticks ^ (++m_reseeds * 0x9E3779B97F4A7C15ULL);
    std::seed_seq seed { quint32(mixed), quint32(mixed >> 32) };
    m_engine.seed(seed);
}

float ClockSeededRandom::next()
{
    // 24 random bits give every float of the form k / 2^24, all below 1.
    return float(m_engine() >> 8) / float(1U << 24);
}
