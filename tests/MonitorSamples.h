// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <functional>

// Recordings of a PulseAudio null sink's monitor at the game's sound format (unsigned 8-bit mono, 22 050 Hz), the
// game's sounds found in them, and WAV files of samples at that format.
namespace MonitorSamples {

constexpr char Silence = char(0x80);
constexpr qsizetype Rate = 22050;

// The samples of a WAV file, header left out.
QByteArray samplesOf(const QByteArray &wav);

// A RIFF chunk: its id, its size, its content, and a pad byte after content of odd size.
QByteArray riffChunk(const char *id, const QByteArray &content);
// A WAVE file of the samples at the game's format, with other chunks between its "fmt " and "data" chunks.
QByteArray waveOf(const QByteArray &samples, const QByteArray &between = QByteArray());

// Where a sound lies in a recording of the sink's monitor, found by its body from 40 ms on. A sound that starts
// while the sink has already rendered ahead (from a corked stream, or cutting another) makes the server rewind
// the sink; the monitor's recording cannot take back what it already got, so it loses up to the sink's latency
// of the new sound's start, while a listener hears it whole.
struct Heard
{
    qsizetype start = -1; // where the sound's sample 0 lies in the recording
    qsizetype lost = 0; // how many of its first samples the recording lacks
    qsizetype end() const { return start + lost; }
};

Heard findSound(const QByteArray &recording, const QByteArray &samples, qsizetype from);
bool silentFrom(const QByteArray &recording, qsizetype from);

// What a recording must hold before a test looks at it: silence that lasts ms at its end, the whole of a sound
// from from on, or a sound's start.
using Holds = std::function<bool(const QByteArray &recording)>;
Holds endsInSilence(int ms);
Holds holdsSound(const QByteArray &samples, qsizetype from);
Holds holdsStart(const QByteArray &samples, qsizetype from);

} // namespace MonitorSamples
