// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <cstdint>
#include <span>
#include <vector>

// Finding the game's sounds in a recording of what reached the audio device. Samples are unsigned 8-bit mono
// at 22 050 Hz, as the game's sounds are, and 128 is silence.
using Samples = std::vector<uint8_t>;
using SampleSpan = std::span<const uint8_t>;

constexpr uint8_t Silence = 128;

Samples wavSamples(const QByteArray &wav); // empty unless wav is an unsigned 8-bit mono WAV
qint64 firstSound(SampleSpan samples, qint64 from); // the first index from on that is not silence, or -1

struct Match
{
    qint64 at = -1; // where the part's first sample lies in the recording; -1: nowhere
    double meanDifference = 0; // per sample: 0 when the part arrived unchanged

    bool exact() const { return at >= 0 && meanDifference == 0; }
};

// Where part lines up best with the recording, for a start in [from, to].
Match locate(SampleSpan recording, SampleSpan part, qint64 from, qint64 to);
