// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SilentSoundPlayer.h"

#include "platform/core/WavFormat.h"

#include <chrono>
#include <cmath>
#include <thread>

SilentSoundPlayer::SilentSoundPlayer(Wait wait)
    : m_wait(std::move(wait))
{ }

void SilentSoundPlayer::play(const QByteArray &wav, PlayMode mode)
{
    // A background request has no time to fill, so it returns before the data is even parsed.
    if (mode != PlayMode::Wait)
        return;
    const std::optional<WavFormat> format = readWavFormat(wav);
    // Unreadable or sampleless data does not wait at all.
    if (format && format->sampleCount() > 0)
        m_wait(std::llround(format->durationMs()));
}

// Blocks the calling thread, which handles no events until the time is over.
void SilentSoundPlayer::sleep(qint64 ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
