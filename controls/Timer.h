// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/TimerDriver.h"

#include <functional>
#include <memory>

// A millisecond timer with an interval and an enabled flag, ticking on the user-interface thread.
// start() always begins a fresh interval, also when the timer already runs.
class Timer
{
public:
    Timer(TimerDriver &driver, int intervalMs, std::function<void()> onTick);

    int interval() const { return m_interval; }
    void setInterval(int ms); // takes effect at once when the timer runs
    bool isEnabled() const { return m_enabled; }
    void start();
    void stop();

private:
    std::function<void()> m_onTick;
    std::unique_ptr<TimerSchedule> m_schedule;
    int m_interval;
    bool m_enabled = false;
};
