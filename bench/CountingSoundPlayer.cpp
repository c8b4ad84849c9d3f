/*
 * Counts each request, and in wait mode moves the virtual clock on by the sound's length; data
 * with no readable WAV format takes no time.
 */
#include "bench/CountingSoundPlayer.h"

#include "platform/ManualClock.h"
#include "platform/WavFormat.h"

#include <cmath>

CountingSoundPlayer::CountingSoundPlayer(ManualClock &clock)
    : m_clock(clock)
{ }

void CountingSoundPlayer::play(const QByteArray &wav, PlayMode mode)
{
    ++m_requests;
    if (mode != PlayMode::Wait)
        return;
    if (const auto format = readWavFormat(wav))
        m_clock.elapseBlocked(std::llround(format->durationMs()));
}
