// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/SoundRecorder.h"

#include <QDeadlineTimer>

// Each pass adds the new samples to the whole recording, so done judges everything since the
// start. It is asked before the deadline is checked, so samples already taken still count at
// timeout.
bool SoundRecorder::recordUntil(const MonitorSamples::Holds &done)
{
    const QDeadlineTimer deadline(10000);
    for (;;) {
        m_recording += takeRecorded();
        if (done(m_recording))
            return true;
        if (deadline.hasExpired() || !waitForMore(int(deadline.remainingTime())))
            return false;
    }
}

bool SoundRecorder::quietFrom(qsizetype from) const
{
    return MonitorSamples::silentFrom(m_recording, from);
}

bool SoundRecorder::stallSink(bool)
{
    return false;
}
