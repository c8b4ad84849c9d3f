// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <random>

// Uniform single-precision numbers in [0, 1).
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual float next() = 0;
};

// The program's source: every reseed() takes a fresh seed from a high-resolution clock mixed with a call
// counter, so two reseeds within the same clock tick still differ.
class ClockSeededRandom : public RandomSource
{
public:
    void reseed() override;
    float next() override;

private:
    std::mt19937 m_engine;
    quint64 m_reseeds = 0;
};
