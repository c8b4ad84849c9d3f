/*
 * Logs each play request with its start time, before any waiting moves the virtual clock, so the
 * log shows when sounds began.
 */
#include "platform/RecordingSoundPlayer.h"

#include "platform/ManualClock.h"
#include "platform/WavFormat.h"

#include <cmath>

RecordingSoundPlayer::RecordingSoundPlayer(ManualClock &clock)
    : m_clock(clock)
{ }

void RecordingSoundPlayer::play(const QByteArray &wav, PlayMode mode)
{
    QByteArray copy(wav.constData(), wav.size()); // a deep copy, as the real player makes
    m_requests.append({ copy, mode, m_clock.now() });
    if (mode != PlayMode::Wait)
        return;
    // Data that is no readable WAV lets no time pass.
    if (const auto format = readWavFormat(wav))
        m_clock.elapseBlocked(std::llround(format->durationMs()));
}
