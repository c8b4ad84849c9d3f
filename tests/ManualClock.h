// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/TimerDriver.h"

#include <QtGlobal>
#include <vector>

// Virtual time for tests and benchmarks: nothing ticks until advance() is called, and then every due tick is
// delivered in time order, one handler at a time (ties in the order the timers were started).
class ManualClock : public TimerDriver
{
public:
    ManualClock() = default;
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;

    std::unique_ptr<TimerSchedule> schedule(std::function<void()> tick) override;

    // Moves time forward by ms and delivers what falls due until then. A handler that blocks may carry time past
    // the end; ticks that fell due meanwhile come with the next advance().
    void advance(qint64 ms);
    // Time passing while the user-interface thread is blocked (a sound played in wait mode): nothing is
    // delivered now; each timer that fell due meanwhile ticks once at the next advance().
    void elapseBlocked(qint64 ms);
    qint64 now() const { return m_now; }

private:
    friend class ManualSchedule;
    struct Entry;
    Entry *nextDue(qint64 until) const;

    std::vector<Entry *> m_entries;
    qint64 m_now = 0;
    quint64 m_startCount = 0;
};
