// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ManualClock.h"

#include <algorithm>

// Runs timers on a number instead of real time. A ManualSchedule owns its Entry and registers the
// entry's address with the clock until it is destroyed, so the clock must outlive its schedules.
// advance asks nextDue for the earliest running entry, moves the time there and calls its tick,
// until nothing is due; elapseBlocked just moves the time.
struct ManualClock::Entry
{
    std::function<void()> tick;
    qint64 due = 0;
    qint64 interval = 0;
    quint64 startOrder = 0;
    bool running = false;
};

class ManualSchedule : public TimerSchedule
{
public:
    ManualSchedule(ManualClock &clock, std::function<void()> tick)
        : m_clock(clock)
    {
        m_entry.tick = std::move(tick);
        m_clock.m_entries.push_back(&m_entry);
    }
    ~ManualSchedule() override { std::erase(m_clock.m_entries, &m_entry); }

    void start(int intervalMs) override
    {
        // An interval of 0 would keep the catch-up loop in advance from ever ending.
        m_entry.interval = std::max(intervalMs, 1);
        m_entry.due = m_clock.m_now + m_entry.interval;
        m_entry.startOrder = ++m_clock.m_startCount;
        m_entry.running = true;
    }
    void stop() override { m_entry.running = false; }

private:
    ManualClock &m_clock;
    ManualClock::Entry m_entry;
};

std::unique_ptr<TimerSchedule> ManualClock::schedule(std::function<void()> tick)
{
    return std::make_unique<ManualSchedule>(*this, std::move(tick));
}

ManualClock::Entry *ManualClock::nextDue(qint64 until) const
{
    Entry *next = nullptr;
    for (Entry *entry : m_entries) {
        if (!entry->running || entry->due > until)
            continue;
        if (next == nullptr || entry->due < next->due
            || (entry->due == next->due && entry->startOrder < next->startOrder))
            next = entry;
    }
    return next;
}

void ManualClock::advance(qint64 ms)
{
    const qint64 end = m_now + ms;
    while (Entry *entry = nextDue(end)) {
        // With an interval of 50, a tick due at 100 and time already carried to 230, time stays at
        // 230, due steps through 150 and 200 to 250, and one tick is delivered.
        m_now = std::max(m_now, entry->due);
        // The next tick keeps the timer's phase but skips every tick already past: one delivery, never a burst.
        do
            entry->due += entry->interval;
        while (entry->due <= m_now);
        // Called after due has moved on, so a handler that restarts or stops its own timer has the
        // last word.
        entry->tick();
    }
    m_now = std::max(m_now, end);
}

void ManualClock::elapseBlocked(qint64 ms)
{
    m_now += ms;
}
