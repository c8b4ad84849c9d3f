// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WinSoundPlayer.h"

#include "platform/core/WavFormat.h"

#include <chrono>
#include <thread>
#include <windows.h>

WinSoundPlayer::~WinSoundPlayer()
{
    stop();
}

// Stops the sound still playing; only then may its copy go.
void WinSoundPlayer::stop()
{
    PlaySoundW(nullptr, nullptr, 0);
    m_playing.clear();
}

void WinSoundPlayer::play(const QByteArray &wav, PlayMode mode)
{
    stop();
    const std::optional<WavFormat> format = readWavFormat(wav);
    if (!format)
        return;
    // Played to its end, a wait-mode sound has lasted its length; where PlaySound fails at once,
    // the rest of that length passes in silence.
    const auto end
        = std::chrono::steady_clock::now() + std::chrono::microseconds(qint64(format->durationMs() * 1000.0));
    m_playing = wav;
    m_playing.detach();
    const DWORD flags = SND_MEMORY | SND_NODEFAULT | (mode == PlayMode::Background ? SND_ASYNC : 0);
    const bool played = PlaySoundW(reinterpret_cast<LPCWSTR>(m_playing.constData()), nullptr, flags);
    if (mode == PlayMode::Wait) {
        std::this_thread::sleep_until(end);
        m_playing.clear();
    } else if (!played) {
        m_playing.clear();
    }
}
