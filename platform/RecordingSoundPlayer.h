#pragma once

#include "platform/SoundPlayer.h"

#include <QList>

class ManualClock;

// A player for tests: it records every request and, in wait mode, lets the sound's length pass on the virtual
// clock while the user-interface thread is blocked, as the real player would.
class RecordingSoundPlayer : public SoundPlayer
{
public:
    struct Request
    {
        QByteArray wav; // the player's own copy
        PlayMode mode;
        qint64 at; // virtual time of the request
    };

    explicit RecordingSoundPlayer(ManualClock &clock);
    void play(const QByteArray &wav, PlayMode mode) override;

    const QList<Request> &requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    ManualClock &m_clock;
    QList<Request> m_requests;
};
