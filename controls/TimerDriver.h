// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

// One timer's ticks, as a driver delivers them on the user-interface thread.
class TimerSchedule
{
public:
    virtual ~TimerSchedule() = default;
    // Ticks once per interval from now on; a schedule that already runs starts a fresh interval.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
};

// Where ticks come from: the real clock in the program, a virtual one in tests. A tick that falls due while a
// handler runs is delivered at most once, afterwards: ticks never come in a burst.
class TimerDriver
{
public:
    virtual ~TimerDriver() = default;
    virtual std::unique_ptr<TimerSchedule> schedule(std::function<void()> tick) = 0;
};
