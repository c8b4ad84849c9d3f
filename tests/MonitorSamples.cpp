// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/MonitorSamples.h"

#include "platform/core/WavFormat.h"

#include <QtEndian>

namespace MonitorSamples {

namespace {

// Finds the game's sounds in a raw recording and wraps samples into WAV files. A search keys on 50
// ms of a sound starting Body samples in (22050 / 25 = 882, or 40 ms), because the recording may
// lack the beginning. The functions returning Holds wrap these checks as conditions that can be
// asked again as the recording grows.
constexpr qsizetype Body = Rate / 25;

QByteArray littleEndian32(qsizetype value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(quint32(value), bytes.data());
    return bytes;
}

} // namespace

QByteArray samplesOf(const QByteArray &wav)
{
    const std::optional<WavFormat> format = readWavFormat(wav);
    return format ? wav.mid(format->dataOffset, format->dataBytes) : QByteArray();
}

QByteArray riffChunk(const char *id, const QByteArray &content)
{
    // The size field leaves the pad byte out: three bytes of content store 3 and take up four.
    return id + littleEndian32(content.size()) + content + QByteArray(content.size() % 2, '\0');
}

QByteArray waveOf(const QByteArray &samples, const QByteArray &between)
{
    // PCM, one channel, 22 050 samples a second of one byte each, 8 bits.
    const QByteArray format = QByteArray::fromHex("0100 0100 2256 0000 2256 0000 0100 0800");
    const QByteArray body = "WAVE" + riffChunk("fmt ", format) + between + riffChunk("data", samples);
    return "RIFF" + littleEndian32(body.size()) + body;
}

Heard findSound(const QByteArray &recording, const QByteArray &samples, qsizetype from)
{
    const qsizetype at = recording.indexOf(samples.mid(Body, Rate / 20), from);
    if (at < 0)
        return {};
    Heard heard { at - Body, Body };
    // Walks back from the body while samples agree; if sample 99 is the last that differs, lost
    // stops at 100.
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
        // At 200 ms length is 4410; the size test comes first, so a shorter recording never gives
        // a negative start.
        return recording.size() >= length && silentFrom(recording, recording.size() - length);
    };
}

Holds holdsSound(const QByteArray &samples, qsizetype from)
{
    return [samples, from](const QByteArray &recording) {
        const Heard heard = findSound(recording, samples, from);
        // The match reaches only about 90 ms into the sound, so the rest of its length is checked
        // against the recording.
        return heard.start >= 0 && heard.start + samples.size() <= recording.size();
    };
}

Holds holdsStart(const QByteArray &samples, qsizetype from)
{
    return [samples, from](const QByteArray &recording) { return findSound(recording, samples, from).start >= 0; };
}

} // namespace MonitorSamples
