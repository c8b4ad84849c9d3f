// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/Timer.h"

// The callback captures this, so a Timer must stay at its address.
Timer::Timer(TimerDriver &driver, int intervalMs, std::function<void()> onTick)
    : m_onTick(std::move(onTick))
    , m_schedule(driver.schedule([this] { m_onTick(); }))
    , m_interval(intervalMs)
{ }

void Timer::setInterval(int ms)
{
    m_interval = ms;
    // Time already elapsed is dropped: 900 ms into 1000, setting 200 ticks 200 ms from now.
    if (m_enabled)
        m_schedule->start(m_interval);
}

void Timer::start()
{
    m_enabled = true;
    m_schedule->start(m_interval);
}

void Timer::stop()
{
    m_enabled = false;
    m_schedule->stop();
}
