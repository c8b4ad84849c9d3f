// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/QtTimerDriver.h"

QtSchedule::QtSchedule(std::function<void()> tick)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, std::move(tick));
}

// QTimer::start() stops a running timer first, so its next tick comes one full interval from now.
void QtSchedule::start(int intervalMs)
{
    m_timer.start(intervalMs);
}

void QtSchedule::stop()
{
    m_timer.stop();
}

std::unique_ptr<TimerSchedule> QtTimerDriver::schedule(std::function<void()> tick)
{
    return std::make_unique<QtSchedule>(std::move(tick));
}
