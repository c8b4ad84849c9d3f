// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <sys/types.h>
#include <thread>
#include <vector>

// Records a PulseAudio source with parec, unsigned 8-bit mono 22 050 Hz as the game's sounds are, on a thread
// of its own, and notes when each piece of the recording arrives. No piece can arrive before its last sample
// reached the source, so the earliest arrival, less the samples before it, places sample 0 on the steady
// clock to within parec's delivery time.
class MonitorRecorder
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int SampleRate = 22050;

    explicit MonitorRecorder(QString source);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder &) = delete;
    MonitorRecorder &operator=(const MonitorRecorder &) = delete;

    bool start(); // false when parec cannot be started
    void stop(); // ends parec; the recording is complete afterwards

    const std::vector<uint8_t> &samples() const { return m_samples; }
    Clock::time_point timeOf(double index) const; // when sample index reached the source
    double indexAt(Clock::time_point time) const;

private:
    void readUntilEnd();

    QString m_source;
    pid_t m_parec = -1;
    int m_pipe = -1;
    std::thread m_reader;
    std::vector<uint8_t> m_samples;
    Clock::time_point m_sampleZero = Clock::time_point::max();
};
