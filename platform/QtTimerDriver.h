#pragma once

#include "platform/TimerDriver.h"

// Ticks from QTimer with Qt::PreciseTimer; Qt itself delivers a tick missed while the thread was busy only once.
class QtTimerDriver : public TimerDriver
{
public:
    std::unique_ptr<TimerSchedule> schedule(std::function<void()> tick) override;
};
