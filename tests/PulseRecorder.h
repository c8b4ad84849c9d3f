// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/EnvironmentSet.h"
#include "tests/SoundRecorder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <memory>

// A PulseAudio server of the suite's own, with a null sink at the game's sound format whose monitor parec
// records; PULSE_SERVER names it from the start on. Where pulseaudio or parec is not installed nothing runs, and
// missing() says so.
class PulseRecorder : public SoundRecorder
{
public:
    PulseRecorder() = default;
    ~PulseRecorder() override;
    PulseRecorder(const PulseRecorder &) = delete;
    PulseRecorder &operator=(const PulseRecorder &) = delete;

    bool start(); // false when it is installed but does not start
    QString missing() const override;
    bool stallSink(bool stalled) override; // the sink suspended, or resumed

protected:
    QByteArray takeRecorded() override;
    bool waitForMore(int ms) override;

private:
    QTemporaryDir m_home;
    QProcess m_server;
    QProcess m_recorder;
    QString m_pactl;
    std::unique_ptr<EnvironmentSet> m_serverAddress;
};
