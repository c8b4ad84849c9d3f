// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/MonitorSamples.h"

#include "platform/WavFormat.h"

namespace MonitorSamples {

namespace {

constexpr qsizetype Body = Rate / 25;

} // namespace

QByteArray samplesOf(const QByteArray &wav)
{
    const std::optional<WavFormat> format = readWavFormat(wav);
    return format ? wav.mid(format->dataOffset, format->dataBytes) : QByteArray();
}

Heard findSound(const QByteArray &recording, const QByteArray &samples, qsizetype from)
{
    const qsizetype at = recording.indexOf(samples.mid(Body, Rate / 20), from);
    if (at < 0)
        return {};
    Heard heard { at - Body, Body };
    while (heard.lost > 0 && recording[heard.start + heard.lost - 1] == samples[heard.lost - 1])
        --heard.lost;
    return heard;
}

bool silentFrom(const QByteArray &recording, qsizetype from)
{
    for (qsizetype i = from; i < recording.size(); ++i) {
        if (recording[i] != Silence)
            return false;
    }
    return true;
}

} // namespace MonitorSamples
