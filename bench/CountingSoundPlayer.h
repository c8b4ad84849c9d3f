#pragma once

#include "platform/SoundPlayer.h"

#include <QtGlobal>

class ManualClock;

// A player that plays nothing and keeps nothing, so a long benchmark does not grow with it: it counts the
// requests and, in wait mode, lets the sound's length pass on the virtual clock as the real player blocks for it.
class CountingSoundPlayer : public SoundPlayer
{
public:
    explicit CountingSoundPlayer(ManualClock &clock);
    void play(const QByteArray &wav, PlayMode mode) override;

    qint64 requests() const { return m_requests; }

private:
    ManualClock &m_clock;
    qint64 m_requests = 0;
};
