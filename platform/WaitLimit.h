// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/core/WavFormat.h"

#include <chrono>

// How long a wait-mode request waits for the device to report that its sound has played: the sound's length and a
// margin for the device's latency. A device that has not reported it by then (a server whose sink has stopped
// taking samples) is not waited for any longer: the player cuts the sound as a new request would, and the game
// goes on.
class WaitLimit
{
public:
    static std::chrono::microseconds of(const WavFormat &format);

    // Says on standard error that a sound was cut at its limit, the first time only.
    void reportCut();

private:
    bool m_reported = false;
};
