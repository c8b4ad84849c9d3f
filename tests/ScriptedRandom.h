// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/RandomSource.h"

#include <QList>

// Chance as a test scripts it: the numbers given, in order, then 0 for ever. reseed() is counted, not used.
class ScriptedRandom : public RandomSource
{
public:
    void reseed() override { ++reseeds; }
    float next() override { return m_next < numbers.size() ? numbers[m_next++] : 0.0f; }
    void script(QList<float> values)
    {
        numbers = std::move(values);
        m_next = 0;
    }

    QList<float> numbers;
    int reseeds = 0;

private:
    qsizetype m_next = 0;
};
