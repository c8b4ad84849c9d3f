// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/TimerDriver.h"

#include <QTimer>

// One timer's ticks from a QTimer of its own with Qt::PreciseTimer; Qt itself delivers a tick missed while the
// thread was busy only once.
class QtSchedule : public TimerSchedule
{
public:
    explicit QtSchedule(std::function<void()> tick);
    void start(int intervalMs) override;
    void stop() override;

    const QTimer &timer() const { return m_timer; } // what the ticks come from

private:
    QTimer m_timer;
};

// Ticks from the real clock, one QtSchedule per timer.
class QtTimerDriver : public TimerDriver
{
public:
    std::unique_ptr<TimerSchedule> schedule(std::function<void()> tick) override;
};
