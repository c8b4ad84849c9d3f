// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <optional>

// The format chunk and the sample data size of a RIFF WAVE file.
struct WavFormat
{
    int audioFormat = 0; // 1 = PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataBytes = 0;
    qsizetype dataOffset = 0; // where the samples start in the file

    qint64 sampleCount() const;
    double durationMs() const;
    // Unsigned 8-bit mono PCM at sampleRate with at least one sample: what the players play as it is.
    bool isMono8Bit(int sampleRate) const;
};

// nullopt unless wav is a RIFF WAVE file with a "fmt " chunk followed somewhere by a "data" chunk.
std::optional<WavFormat> readWavFormat(const QByteArray &wav);
