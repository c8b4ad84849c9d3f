// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/MonitorSamples.h"

#include "platform/core/WavFormat.h"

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

Holds endsInSilence(int ms)
{
    return [ms](const QByteArray &recording) {
        const qsizetype length = Rate * ms / 1000;
        return recording.size() >= length && silentFrom(recording, recording.size() - length);
    };
}

Holds holdsSound(const QByteArray &samples, qsizetype from)
{
    return [samples, from](const QByteArray &recording) {
        const Heard heard = findSound(recording, samples, from);
        return heard.start >= 0 && heard.start + samples.size() <= recording.size();
    };
}

Holds holdsStart(const QByteArray &samples, qsizetype from)
{
    return [samples, from](const QByteArray &recording) { return findSound(recording, samples, from).start >= 0; };
}

} // namespace MonitorSamples
