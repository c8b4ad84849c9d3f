// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// From a click on the right picture to the next word reaching the audio device, with one of the program's
// players on a PulseAudio server, and how soon a new request cuts the sound still playing. The steady clock is
// read at every click and request; a recording of the sink's monitor shows where each sound reached the device,
// found by lining the recording up with the sound's own samples.
//
//   pomelund_click_to_sound SOURCE PLAYER    SOURCE: the monitor of the sink the player plays to, e.g.
//                                            bench.monitor; PLAYER: pulse (the Pulse player) or sdl (the SDL
//                                            player on SDL's PulseAudio driver)
//
// A sound that starts while the sink has already rendered ahead makes the server rewind the sink; the monitor
// cannot take back what it has delivered, so its recording lacks up to the sink's latency of that sound's start
// although a listener hears it whole. Sounds are therefore found by their body from 40 ms on, and the samples
// the monitor lacks before it are counted on their own (start_lost_ms).
//
// Prints one "trial ..." line per measurement, then for scripts/bench "name min median max" lines (n/a when no
// trial could be measured), "effects_with_dropouts N OF" and "trials_left_out N OF".
#include "bench/BenchGame.h"
#include "bench/MonitorRecorder.h"
#include "bench/SoundTrace.h"
#include "game/GameState.h"
#include "platform/PulseSoundPlayer.h"
#include "platform/SdlSoundPlayer.h"
#include "resources/ResourceIds.h"
#include "tests/ManualClock.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

using Clock = MonitorRecorder::Clock;
constexpr double Rate = MonitorRecorder::SampleRate;
constexpr int Clicks = 8; // right answers on one board, short of the one that completes it
constexpr int Cuts = 6;
constexpr auto Quiet = std::chrono::milliseconds(1600); // longer than any word: no two trials overlap
constexpr auto TuneBeforeCut = std::chrono::milliseconds(1000);
constexpr qint64 Slack = 220; // 10 ms: how far from where it is expected a sound's start is looked for
constexpr qint64 Piece = 2205; // 100 ms: how much of a sound is looked for, at its start (after its lead-in) or end
constexpr qint64 Skip = 882; // 40 ms: how much of a sound's start the monitor may lack
constexpr qint64 DropoutSlack = 2205; // 100 ms: how far a dropout on the way may move a sound's end

double ms(qint64 samples)
{
    return 1000.0 * double(samples) / Rate;
}

double ms(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Where a sound's body starts: 40 ms after its first audible sample.
qint64 bodyStart(const Samples &sound)
{
    return std::min<qint64>(qint64(sound.size()), firstSound(sound, 0) + Skip);
}

// 100 ms of a sound's body; its last 100 ms.
SampleSpan head(const Samples &sound)
{
    const qint64 from = bodyStart(sound);
    return SampleSpan(sound).subspan(size_t(from), size_t(std::min<qint64>(qint64(sound.size()) - from, Piece)));
}

SampleSpan tail(const Samples &sound)
{
    return SampleSpan(sound).last(size_t(std::min<qint64>(qint64(sound.size()), Piece)));
}

struct ClickTrial
{
    Clock::time_point click;
    Samples word; // the target presented after the answer
};

struct CutTrial
{
    Clock::time_point tune;
    Clock::time_point word;
    Samples wordSamples;
};

// The figures of one kind over all trials.
class Figures
{
public:
    void add(double value) { m_values.push_back(value); }
    void print(const char *name)
    {
        if (m_values.empty()) {
            std::printf("%s n/a n/a n/a\n", name);
            return;
        }
        std::sort(m_values.begin(), m_values.end());
        const size_t n = m_values.size();
        const double median = n % 2 ? m_values[n / 2] : (m_values[n / 2 - 1] + m_values[n / 2]) / 2;
        std::printf("%s %.1f %.1f %.1f\n", name, m_values.front(), median, m_values.back());
    }

private:
    std::vector<double> m_values;
};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "pomelund_click_to_sound: %s\n", what);
    std::exit(1);
}

// Each trial is measured where its sounds' starts and ends lie in the recording. A dropout on the way to the
// device (the player too late for the server) leaves a gap in a sound: the sound's end then lies later than its
// length says. A trial whose measured start or end itself did not arrive intact is left out of the figures.
class Analysis
{
public:
    Analysis(const MonitorRecorder &recorder, const Resources &resources)
        : m_recorder(recorder)
        , m_recording(recorder.samples())
        , m_effect(wavSamples(resources.sound(ResourceId::RightSound)))
        , m_tune(wavSamples(resources.sound(ResourceId::Tune)))
    { }

    // Effect end to word: in the recording itself, so the clock plays no part.
    void click(const ClickTrial &trial)
    {
        const qint64 effectHeard = heardAfter(trial.click);
        const Match start = startOf(m_effect, effectHeard);
        const qint64 endExpected = start.at + qint64(m_effect.size()) - Piece;
        const Match end = locate(m_recording, tail(m_effect), endExpected - DropoutSlack, endExpected + DropoutSlack);
        const qint64 effectEnd = end.at + Piece;
        m_startLost.add(ms(lostAt(m_effect, start.at)));
        ++m_effects;
        if (!start.exact() || !end.exact() || effectEnd - start.at != qint64(m_effect.size()))
            ++m_effectsWithDropouts;
        const qint64 wordHeard = firstSound(m_recording, effectEnd);
        const Match word = startOf(trial.word, wordHeard);
        if (!keep(end.exact() && word.exact()))
            return;

        m_afterEffect.add(ms(wordHeard - effectEnd));
        m_wordStartAfterEffect.add(ms(word.at - effectEnd));
        m_clickToEffect.add(ms(m_recorder.timeOf(double(effectHeard)) - trial.click));
        m_clickToWord.add(ms(m_recorder.timeOf(double(wordHeard)) - trial.click));
        std::printf("trial click: effect heard %.1f ms after the click, word heard %.1f ms after the effect's end "
                    "(its file starts %.1f ms after it)\n",
            ms(m_recorder.timeOf(double(effectHeard)) - trial.click), ms(wordHeard - effectEnd),
            ms(word.at - effectEnd));
    }

    // Request to the old sound's last sample at the device: the new sound takes its place there.
    void cut(const CutTrial &trial)
    {
        const Match tune = startOf(m_tune, heardAfter(trial.tune));
        const auto requested = qint64(m_recorder.indexAt(trial.word));
        const qint64 body = bodyStart(trial.wordSamples);
        Match word = locate(
            m_recording, head(trial.wordSamples), requested + body - Skip - Slack, requested + body + qint64(Rate) / 2);
        if (!keep(tune.exact() && word.exact()))
            return;
        word.at -= body;
        // The tune's last sample at the device: right before the word's first one there.
        const qint64 lost = lostAt(trial.wordSamples, word.at);
        m_startLost.add(ms(lost));
        const double toTune = ms(m_recorder.timeOf(double(tune.at + lostAt(m_tune, tune.at))) - trial.tune);
        const double cut = ms(m_recorder.timeOf(double(word.at + lost)) - trial.word);
        m_requestToStart.add(toTune);
        m_cut.add(cut);
        std::printf("trial cut: tune at the device %.1f ms after its request, cut %.1f ms after the next request "
                    "(the monitor lacks the word's first %.1f ms)\n",
            toTune, cut, ms(lost));
    }

    void print()
    {
        m_afterEffect.print("effect_end_to_word_heard_ms");
        m_wordStartAfterEffect.print("effect_end_to_word_file_start_ms");
        m_clickToEffect.print("click_to_effect_heard_ms");
        m_clickToWord.print("click_to_word_heard_ms");
        m_requestToStart.print("request_to_device_ms");
        m_cut.print("request_to_cut_ms");
        m_startLost.print("start_lost_ms");
        std::printf("effects_with_dropouts %d %d\n", m_effectsWithDropouts, m_effects);
        std::printf("trials_left_out %d %d\n", m_leftOut, m_trials);
    }

private:
    qint64 heardAfter(Clock::time_point time) const
    {
        const qint64 heard = firstSound(m_recording, qint64(m_recorder.indexAt(time)));
        if (heard < 0)
            fail("a sound never reached the device");
        return heard;
    }

    // The start of the sound whose first audible sample was heard at heard, found by its body: up to Skip of
    // its start may be missing at the monitor.
    Match startOf(const Samples &sound, qint64 heard) const
    {
        const qint64 body = bodyStart(sound);
        const qint64 expected = heard - firstSound(sound, 0);
        Match match = locate(m_recording, head(sound), expected + body - Skip - Slack, expected + body + Slack);
        if (match.at >= 0)
            match.at -= body;
        return match;
    }

    // How many of the first samples of the sound that starts at start the recording lacks.
    qint64 lostAt(const Samples &sound, qint64 start) const
    {
        qint64 first = bodyStart(sound);
        while (first > 0 && start + first > 0 && m_recording[size_t(start + first - 1)] == sound[size_t(first - 1)])
            --first;
        return first;
    }

    bool keep(bool intact)
    {
        ++m_trials;
        if (!intact) {
            ++m_leftOut;
            std::printf("trial left out: a dropout where it is measured\n");
        }
        return intact;
    }

    const MonitorRecorder &m_recorder;
    const Samples &m_recording;
    const Samples m_effect;
    const Samples m_tune;
    Figures m_afterEffect, m_wordStartAfterEffect, m_clickToEffect, m_clickToWord, m_requestToStart, m_cut, m_startLost;
    int m_effects = 0;
    int m_effectsWithDropouts = 0;
    int m_trials = 0;
    int m_leftOut = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (app.arguments().size() != 3)
        fail("usage: pomelund_click_to_sound SOURCE pulse|sdl");
    PulseSoundPlayer pulse;
    SdlSoundPlayer sdl;
    SoundPlayer *player = nullptr;
    if (app.arguments().at(2) == QLatin1String("pulse")) {
        if (!pulse.open())
            fail("no PulseAudio server answers");
        player = &pulse;
    } else {
        if (!sdl.open() || std::strcmp(sdl.driverName() ? sdl.driverName() : "", "pulseaudio") != 0)
            fail("SDL plays through no PulseAudio server");
        player = &sdl;
    }
    SoundPlayer &sound = *player;
    MonitorRecorder recorder(app.arguments().at(1));
    if (!recorder.start())
        fail("parec cannot be started");
    ManualClock clock; // the game's timers never tick: no time-out comes between the answers
    BenchGame game(sound, clock);
    std::this_thread::sleep_for(Quiet);

    game.startGame();
    std::this_thread::sleep_for(Quiet);
    std::vector<ClickTrial> clicks;
    for (int i = 0; i < Clicks; ++i) {
        const Clock::time_point click = Clock::now();
        game.answerRight(); // returns once the effect has played, right after requesting the next word
        clicks.push_back({ click, wavSamples(game.state().aWordSound) });
        std::this_thread::sleep_for(Quiet);
    }

    const QByteArray tune = game.resources.sound(ResourceId::Tune);
    std::vector<CutTrial> cuts;
    for (int i = 0; i < Cuts; ++i) {
        const QByteArray word = game.resources.sound(ResourceId::WordSoundBase + i);
        const Clock::time_point tuneRequest = Clock::now();
        sound.play(tune, PlayMode::Background);
        std::this_thread::sleep_for(TuneBeforeCut);
        const Clock::time_point wordRequest = Clock::now();
        sound.play(word, PlayMode::Background);
        cuts.push_back({ tuneRequest, wordRequest, wavSamples(word) });
        std::this_thread::sleep_for(Quiet);
    }
    recorder.stop();

    Analysis analysis(recorder, game.resources);
    for (const ClickTrial &trial : clicks)
        analysis.click(trial);
    for (const CutTrial &trial : cuts)
        analysis.cut(trial);
    analysis.print();
    return 0;
}
