// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows sound player on a PulseAudio null sink under Wine: from the right-answer effect's end to the next
// word heard, and from a new request to the old sound's cut at the device.
//
//   pomelund_win_sound_gaps MONITOR    MONITOR: the file into which parec records the sink's monitor, raw
//
// The file is read as it grows, on a thread of its own, and every piece is timed on arrival: no piece can
// arrive before its last sample reached the device, so the earliest arrival, less the samples before it, places
// sample 0 on the steady clock, as on Linux. Prints "name min median max" lines for scripts/bench.
#include "platform/WinSoundPlayer.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "tests/MonitorSamples.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

using namespace MonitorSamples;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Trials = 8;
constexpr auto Quiet = std::chrono::milliseconds(1600); // longer than any word: no two trials overlap
constexpr auto TuneBeforeCut = std::chrono::milliseconds(1000);

double ms(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

class FileMonitor
{
public:
    explicit FileMonitor(const QString &path)
        : m_file(path)
    { }
    ~FileMonitor() { stop(); }

    bool start()
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        m_file.readAll(); // what was recorded before
        m_reader = std::thread([this] { readUntilStopped(); });
        return true;
    }
    void stop()
    {
        m_stopped = true;
        if (m_reader.joinable())
            m_reader.join();
    }

    const QByteArray &recording() const { return m_recording; }
    Clock::time_point timeOf(qsizetype index) const
    {
        return m_sampleZero
            + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(index) / double(Rate)));
    }

private:
    void readUntilStopped()
    {
        while (!m_stopped) {
            const QByteArray piece = m_file.readAll();
            const Clock::time_point now = Clock::now();
            if (!piece.isEmpty()) {
                m_recording += piece;
                const Clock::time_point zero = now
                    - std::chrono::duration_cast<Clock::duration>(
                        std::chrono::duration<double>(double(m_recording.size()) / double(Rate)));
                m_sampleZero = std::min(m_sampleZero, zero);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    QFile m_file;
    QByteArray m_recording;
    Clock::time_point m_sampleZero = Clock::time_point::max();
    std::atomic<bool> m_stopped = false;
    std::thread m_reader;
};

void print(const char *name, std::vector<double> values)
{
    if (values.empty()) {
        std::printf("%s n/a n/a n/a\n", name);
        return;
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    std::printf("%s %.1f %.1f %.1f\n", name, values.front(), median, values.back());
}

qsizetype firstAudible(const QByteArray &samples)
{
    for (qsizetype i = 0; i < samples.size(); ++i) {
        if (samples[i] != Silence)
            return i;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: pomelund_win_sound_gaps MONITOR\n");
        return 2;
    }
    FileMonitor monitor(app.arguments().at(1));
    if (!monitor.start()) {
        std::fprintf(stderr, "pomelund_win_sound_gaps: cannot read %s\n", qPrintable(app.arguments().at(1)));
        return 1;
    }
    const Resources resources;
    WinSoundPlayer player;
    const QByteArray effect = resources.sound(ResourceId::RightSound);
    const QByteArray tune = resources.sound(ResourceId::Tune);
    struct Cut
    {
        Clock::time_point request;
        QByteArray word;
    };
    std::vector<QByteArray> words;
    std::vector<Cut> cuts;
    std::this_thread::sleep_for(Quiet);
    // As a right answer plays them: the effect waited for, then the next word in the background.
    for (int i = 0; i < Trials; ++i) {
        words.push_back(resources.sound(ResourceId::WordSoundBase + i));
        player.play(effect, PlayMode::Wait);
        player.play(words.back(), PlayMode::Background);
        std::this_thread::sleep_for(Quiet);
    }
    for (int i = 0; i < Trials; ++i) {
        player.play(tune, PlayMode::Background);
        std::this_thread::sleep_for(TuneBeforeCut);
        cuts.push_back({ Clock::now(), resources.sound(ResourceId::WordSoundBase + Trials + i) });
        player.play(cuts.back().word, PlayMode::Background);
        std::this_thread::sleep_for(Quiet);
    }
    monitor.stop();

    const QByteArray &recording = monitor.recording();
    const QByteArray effectSamples = samplesOf(effect);
    std::vector<double> afterEffect, cut;
    qsizetype from = 0;
    for (const QByteArray &word : words) {
        const Heard effectHeard = findSound(recording, effectSamples, from);
        const QByteArray wordSamples = samplesOf(word);
        const Heard wordHeard = findSound(recording, wordSamples, std::max<qsizetype>(effectHeard.start, 0));
        if (effectHeard.start < 0 || wordHeard.start < 0)
            continue;
        const qsizetype effectEnd = effectHeard.start + effectSamples.size();
        afterEffect.push_back(1000.0 * double(wordHeard.start + firstAudible(wordSamples) - effectEnd) / double(Rate));
        from = wordHeard.start;
    }
    for (const Cut &trial : cuts) {
        const Heard wordHeard = findSound(recording, samplesOf(trial.word), from);
        if (wordHeard.start < 0)
            continue;
        cut.push_back(ms(monitor.timeOf(wordHeard.end()) - trial.request));
        from = wordHeard.start;
    }
    print("effect_end_to_word_heard_ms", afterEffect);
    print("request_to_cut_ms", cut);
    std::printf("trials_measured %zu %d\n", afterEffect.size() + cut.size(), 2 * Trials);
    return 0;
}
