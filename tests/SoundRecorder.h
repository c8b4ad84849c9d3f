// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/MonitorSamples.h"

#include <QByteArray>
#include <QString>

// What a sink's monitor records of the sounds a player plays, at the game's sound format: how a suite hears its
// player.
class SoundRecorder
{
public:
    virtual ~SoundRecorder() = default;

    // Empty while it records; otherwise what it lacks, said by the tests that listen when they skip.
    virtual QString missing() const = 0;

    // Blocks until done holds for what has been recorded so far, or 10 s have passed.
    bool recordUntil(const MonitorSamples::Holds &done);
    const QByteArray &recording() const { return m_recording; }

    // Nothing of the game's sounds is heard in the recording from from on.
    virtual bool quietFrom(qsizetype from) const;

    // Makes the sink stop taking samples, as a device that has stopped, or take them again; false where that
    // cannot be staged.
    virtual bool stallSink(bool stalled);

protected:
    virtual QByteArray takeRecorded() = 0; // what has come since the last call, at once
    virtual bool waitForMore(int ms) = 0; // false when nothing more will ever come

private:
    QByteArray m_recording;
};
