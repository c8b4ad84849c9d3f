// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/SoundPlayerContract.h"

#include "platform/WaitLimit.h"
#include "platform/core/WavFormat.h"
#include "resources/ResourceIds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace MonitorSamples;

namespace {

// Ends the suite at once with its message unless it is destroyed within ms: around a call that might never
// return.
class Watchdog
{
public:
    Watchdog(qint64 ms, const char *message)
        : m_thread([this, ms, message] {
            std::unique_lock lock(m_mutex);
            if (!m_released.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_done; })) {
                std::fprintf(stderr, "FAIL!  : %s\n", message);
                std::_Exit(EXIT_FAILURE);
            }
        })
    { }
    ~Watchdog()
    {
        {
            std::lock_guard guard(m_mutex);
            m_done = true;
        }
        m_released.notify_one();
        m_thread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_done = false;
    std::thread m_thread;
};

} // namespace

// The tests that listen skip where the recorder hears nothing; every one skips where there is no player.
#define NEED_RECORDING()                                                                                               \
    if (!recorder().missing().isEmpty())                                                                               \
    QSKIP(qPrintable(recorder().missing()))
#define NEED_PLAYER(player)                                                                                            \
    const std::unique_ptr<SoundPlayer> player = makePlayer();                                                          \
    if (!player)                                                                                                       \
    QSKIP("no sound device here")

void SoundPlayerContract::newRequestStopsTheOldSound_data()
{
    QTest::addColumn<int>("next");
    QTest::addColumn<PlayMode>("mode");
    QTest::newRow("a word in the background") << ResourceId::WordSoundBase << PlayMode::Background;
    QTest::newRow("the right-answer effect, waited for") << ResourceId::RightSound << PlayMode::Wait;
}
// Every request first stops the sound still playing: at the sink, the tune's last sample comes before the next
// sound's first, and the next sound arrives unmixed, followed by silence only.
void SoundPlayerContract::newRequestStopsTheOldSound()
{
    QFETCH(int, next);
    QFETCH(PlayMode, mode);
    NEED_RECORDING();
    NEED_PLAYER(player);
    SoundRecorder &sink = recorder();
    const QByteArray tune = samplesOf(m_resources.sound(ResourceId::Tune));
    const QByteArray sound = samplesOf(m_resources.sound(next));
    QVERIFY(sink.recordUntil(endsInSilence(200)));
    const qsizetype before = sink.recording().size();

    player->play(m_resources.sound(ResourceId::Tune), PlayMode::Background);
    QVERIFY(sink.recordUntil(holdsStart(tune, before)));
    player->play(m_resources.sound(next), mode);
    QVERIFY2(sink.recordUntil(holdsSound(sound, before)), "the next sound was not heard");
    QVERIFY(sink.recordUntil(endsInSilence(300)));

    const QByteArray &recording = sink.recording();
    const Heard tuneHeard = findSound(recording, tune, before);
    const Heard soundHeard = findSound(recording, sound, tuneHeard.start);
    QVERIFY2(soundHeard.start - tuneHeard.start < tune.size(), "the tune played to its end");
    QVERIFY2(soundHeard.lost < Rate / 50, "the monitor lost more than the sink's latency");
    // From the sound's first sample on, the sound alone: none of the tune is mixed in or follows.
    QCOMPARE(recording.mid(soundHeard.end(), sound.size() - soundHeard.lost), sound.mid(soundHeard.lost));
    QVERIFY2(sink.quietFrom(soundHeard.start + sound.size()), "the tune went on after the next sound");
}

// Wait mode returns once the sound has been played, not before: a request made at once after it cuts off nothing
// of it, and starts right after its end.
void SoundPlayerContract::waitModeReturnsAfterTheSoundsEnd()
{
    NEED_RECORDING();
    NEED_PLAYER(player);
    SoundRecorder &sink = recorder();
    const QByteArray effect = samplesOf(m_resources.sound(ResourceId::RightSound));
    const QByteArray word = samplesOf(m_resources.sound(ResourceId::WordSoundBase + 4));
    QVERIFY(sink.recordUntil(endsInSilence(200)));
    const qsizetype before = sink.recording().size();

    player->play(m_resources.sound(ResourceId::RightSound), PlayMode::Wait);
    player->play(m_resources.sound(ResourceId::WordSoundBase + 4), PlayMode::Background);
    QVERIFY(sink.recordUntil(holdsSound(word, before)));

    const QByteArray &recording = sink.recording();
    const Heard effectHeard = findSound(recording, effect, before);
    QVERIFY2(effectHeard.start >= 0, "the effect was not heard");
    QCOMPARE(recording.mid(effectHeard.end(), effect.size() - effectHeard.lost), effect.mid(effectHeard.lost));
    const qsizetype effectEnd = effectHeard.start + effect.size();
    const Heard wordHeard = findSound(recording, word, effectHeard.start);
    QVERIFY2(wordHeard.start >= effectEnd, "the word started before the effect's end");
    QVERIFY2(wordHeard.end() - effectEnd < Rate / 2, "the word came half a second or more after the effect's end");
}

void SoundPlayerContract::noSoundPlaysNothingAndStopsTheOld_data()
{
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<PlayMode>("mode");
    const QByteArray samples = samplesOf(Resources().sound(ResourceId::Tune));
    QTest::newRow("an empty buffer") << QByteArray() << PlayMode::Background;
    QTest::newRow("an empty buffer, waited for") << QByteArray() << PlayMode::Wait;
    QTest::newRow("not a RIFF file") << samples << PlayMode::Background;
    QTest::newRow("not a RIFF file, waited for") << samples << PlayMode::Wait;
}
// A request that is no sound plays nothing, and like every request it stops the sound still playing.
void SoundPlayerContract::noSoundPlaysNothingAndStopsTheOld()
{
    QFETCH(QByteArray, wav);
    QFETCH(PlayMode, mode);
    NEED_RECORDING();
    NEED_PLAYER(player);
    SoundRecorder &sink = recorder();
    const QByteArray tune = samplesOf(m_resources.sound(ResourceId::Tune));
    QVERIFY(sink.recordUntil(endsInSilence(200)));
    const qsizetype before = sink.recording().size();

    player->play(wav, mode);
    QVERIFY(sink.recordUntil(endsInSilence(300)));
    QVERIFY2(sink.quietFrom(before), "a request of no sound was heard");

    player->play(m_resources.sound(ResourceId::Tune), PlayMode::Background);
    QVERIFY(sink.recordUntil(holdsStart(tune, before)));
    player->play(wav, mode);
    QVERIFY2(sink.recordUntil(endsInSilence(1000)), "the tune played on after the request");
    qsizetype heard = 0;
    for (qsizetype i = before; i < sink.recording().size(); ++i)
        heard += sink.recording()[i] != Silence;
    QVERIFY2(heard < tune.size() / 2, "the tune played on after the request");
}

void SoundPlayerContract::backgroundModeAndNoSoundReturnAtOnce_data()
{
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<PlayMode>("mode");
    const QByteArray tune = Resources().sound(ResourceId::Tune);
    QTest::newRow("the tune in the background") << tune << PlayMode::Background;
    QTest::newRow("an empty buffer, waited for") << QByteArray() << PlayMode::Wait;
    QTest::newRow("not a RIFF file, waited for") << samplesOf(tune) << PlayMode::Wait;
}
// Background mode returns before its sound is over, and a request that is no sound returns at once, even in wait
// mode: only the stop it makes is played.
void SoundPlayerContract::backgroundModeAndNoSoundReturnAtOnce()
{
    QFETCH(QByteArray, wav);
    QFETCH(PlayMode, mode);
    NEED_PLAYER(player);
    QElapsedTimer elapsed;
    elapsed.start();
    player->play(wav, mode);
    QVERIFY(elapsed.elapsed() < qint64(readWavFormat(m_resources.sound(ResourceId::Tune))->durationMs()) / 2);
}

// A sink that stops taking samples holds a wait-mode request no longer than the sound's wait limit: the sound is
// cut, that is said once on standard error, and once the sink takes samples again the next sound is heard.
void SoundPlayerContract::waitModeEndsAtItsLimitWhenTheSinkStops()
{
    NEED_RECORDING();
    NEED_PLAYER(player);
    SoundRecorder &sink = recorder();
    if (!sink.stallSink(true))
        QSKIP("the sink cannot be stopped here");
    const QByteArray wav = m_resources.sound(ResourceId::WrongSound);
    const qint64 limitMs
        = std::chrono::duration_cast<std::chrono::milliseconds>(WaitLimit::of(*readWavFormat(wav))).count();
    const QRegularExpression said(QStringLiteral("did not finish a sound"));
    QTest::ignoreMessage(QtWarningMsg, said);
    QTest::failOnWarning(said);
    for (int cut = 1; cut <= 2; ++cut) {
        const Watchdog watchdog(limitMs + 5000, "a wait-mode request outlasted its limit by 5 s");
        QElapsedTimer elapsed;
        elapsed.start();
        player->play(wav, PlayMode::Wait);
        QVERIFY2(elapsed.elapsed() >= limitMs, "the request returned before its limit");
    }
    {
        // What the window's event loop does next: the timers due by now fire, and the player may close its device.
        const Watchdog watchdog(5000, "the player blocked the event loop after the cut");
        QCoreApplication::processEvents();
    }
    QVERIFY(sink.stallSink(false));
    const QByteArray effect = samplesOf(m_resources.sound(ResourceId::RightSound));
    const qsizetype before = sink.recording().size();
    player->play(m_resources.sound(ResourceId::RightSound), PlayMode::Background);
    QVERIFY2(sink.recordUntil(holdsSound(effect, before)), "the next sound was not heard");
}
