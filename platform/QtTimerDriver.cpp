/*
 * Drives a tick callback from a QTimer that each schedule owns, so destroying the schedule ends
 * its ticks.
 */
#include "platform/QtTimerDriver.h"

#include <QTimer>

namespace {

class QtSchedule : public TimerSchedule
{
public:
    explicit QtSchedule(std::function<void()> tick)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        // No context object is needed: the connection ends with m_timer, its sender.
        QObject::connect(&m_timer, &QTimer::timeout, std::move(tick));
    }
    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<TimerSchedule> QtTimerDriver::schedule(std::function<void()> tick)
{
    return std::make_unique<QtSchedule>(std::move(tick));
}
