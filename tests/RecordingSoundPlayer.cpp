// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/RecordingSoundPlayer.h"

#include "platform/core/WavFormat.h"
#include "tests/ManualClock.h"

#include <cmath>

RecordingSoundPlayer::RecordingSoundPlayer(ManualClock &clock)
    : m_clock(clock)
{ }

void RecordingSoundPlayer::play(const QByteArray &wav, PlayMode mode)
{
    // Qt shares the bytes until the caller changes its buffer, which then detaches: the record keeps what was
    // requested, as the real player keeps its own copy.
    m_requests.append({ wav, mode, m_clock.now() });
    ++m_requestCount;
    if (mode != PlayMode::Wait)
        return;
    if (const auto format = readWavFormat(wav))
        m_clock.elapseBlocked(std::llround(format->durationMs()));
}
