// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WaitLimit.h"

#include "platform/SoundLog.h"

#include <cmath>
#include <utility>

namespace {

// Far more than a server's drain or a device's buffer takes, even from a suspended sink; yet a game whose device
// has stopped goes on within a second or so of each sound.
constexpr std::chrono::milliseconds Margin(1000);

} // namespace

std::chrono::microseconds WaitLimit::of(const WavFormat &format)
{
    return std::chrono::microseconds(std::llround(format.durationMs() * 1000.0)) + Margin;
}

void WaitLimit::reportCut()
{
    if (std::exchange(m_reported, true))
        return;
    qCWarning(lcSound, "the sound device did not finish a sound in time; such sounds are cut and the game goes on");
}
