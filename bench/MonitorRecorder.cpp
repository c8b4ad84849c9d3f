// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/MonitorRecorder.h"

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int LatencyMs = 5; // parec's fragment size: how late a piece of the recording may arrive

} // namespace

MonitorRecorder::MonitorRecorder(QString source)
    : m_source(std::move(source))
{ }

MonitorRecorder::~MonitorRecorder()
{
    stop();
}

bool MonitorRecorder::start()
{
    int ends[2];
    if (pipe(ends) != 0)
        return false;
    const QByteArray device = "--device=" + m_source.toLocal8Bit();
    const QByteArray latency = "--latency-msec=" + QByteArray::number(LatencyMs);
    m_parec = fork();
    if (m_parec == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        execlp("parec", "parec", device.constData(), "--raw", "--format=u8", "--rate=22050", "--channels=1",
            latency.constData(), static_cast<char *>(nullptr));
        std::perror("parec");
        _exit(127);
    }
    // The parent's write end must go, or the reader would never see the end of the pipe once parec
    // exits.
    close(ends[1]);
    if (m_parec < 0) {
        close(ends[0]);
        return false;
    }
    m_pipe = ends[0];
    m_reader = std::thread([this] { readUntilEnd(); });
    return true;
}

void MonitorRecorder::stop()
{
    // Lets the destructor follow an explicit stop, or a start that failed.
    if (m_parec <= 0)
        return;
    kill(m_parec, SIGTERM);
    // parec's exit ends the reader's loop; the pipe is closed only after the join, when nothing
    // reads it any more.
    m_reader.join();
    close(m_pipe);
    waitpid(m_parec, nullptr, 0);
    m_parec = -1;
}

// Fills m_samples and m_sampleZero on the reader thread without a lock, so they are to be read
// only after stop() has joined it.
void MonitorRecorder::readUntilEnd()
{
    uint8_t piece[4096];
    for (;;) {
        const ssize_t got = ::read(m_pipe, piece, sizeof piece);
        if (got <= 0)
            return;
        const Clock::time_point arrival = Clock::now();
        m_samples.insert(m_samples.end(), piece, piece + got);
        const auto before = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(double(m_samples.size()) / SampleRate));
        // Late delivery can only push this estimate later, so the smallest wins: 2205 samples in
        // all by 1.000 s put sample 0 at 0.900 s at the latest.
        m_sampleZero = std::min(m_sampleZero, arrival - before);
    }
}

MonitorRecorder::Clock::time_point MonitorRecorder::timeOf(double index) const
{
    return m_sampleZero
        + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(index / SampleRate));
}

double MonitorRecorder::indexAt(Clock::time_point time) const
{
    // The inverse of timeOf: 100 ms after sample 0 gives 2205, and a time before it a negative
    // index.
    return std::chrono::duration<double>(time - m_sampleZero).count() * SampleRate;
}
