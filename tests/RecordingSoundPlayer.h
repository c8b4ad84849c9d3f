// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"

#include <QList>

class ManualClock;

// A player for tests and benchmarks: it records every request and, in wait mode, lets the sound's length pass on
// the virtual clock while the user-interface thread is blocked, as the real player would. A long run calls
// clear() now and then, so that the record does not grow with it.
class RecordingSoundPlayer : public SoundPlayer
{
public:
    struct Request
    {
        QByteArray wav; // the bytes as requested, whatever the caller does with its buffer afterwards
        PlayMode mode;
        qint64 at; // virtual time of the request
    };

    explicit RecordingSoundPlayer(ManualClock &clock);
    void play(const QByteArray &wav, PlayMode mode) override;

    const QList<Request> &requests() const { return m_requests; }
    qint64 requestCount() const { return m_requestCount; } // every request since the start, cleared or not
    void clear() { m_requests.clear(); }

private:
    ManualClock &m_clock;
    QList<Request> m_requests;
    qint64 m_requestCount = 0;
};
