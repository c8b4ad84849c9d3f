// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's sound player on Windows, on PlaySound. Where PlaySound fails (under Wine on a machine without a
// sound device) it plays nothing, yet a sound waited for must still last its length, or the game would run ahead
// of its words. What it plays is heard where the suite runs under Wine with a PulseAudio server of its own:
// POMELUND_MONITOR then names the file into which the server's null sink's monitor is being recorded, raw.
#include "platform/WinSoundPlayer.h"
#include "platform/core/WavFormat.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "tests/MonitorSamples.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <functional>

using namespace MonitorSamples;

namespace {

// Nothing heard from from on. Wine ends an 8-bit sound with a few milliseconds of zero bytes, signed PCM's
// silence, which in unsigned samples is a click at full scale; it is Wine's, and no sound of the game.
bool quietFrom(const QByteArray &recording, qsizetype from)
{
    for (qsizetype i = from; i < recording.size(); ++i) {
        if (recording[i] != Silence && recording[i] != 0)
            return false;
    }
    return true;
}

} // namespace

class WinSoundTest : public QObject
{
    Q_OBJECT

    QFile m_monitor;
    QByteArray m_recording;
    Resources m_resources;

    // Until done holds for what the monitor has recorded so far, or 10 s have passed.
    bool recordUntil(const Holds &done)
    {
        const QDeadlineTimer deadline(10000);
        for (;;) {
            m_recording += m_monitor.readAll();
            if (done(m_recording))
                return true;
            if (deadline.hasExpired())
                return false;
            QTest::qWait(10);
        }
    }

    void needMonitor()
    {
        if (!m_monitor.isOpen())
            QSKIP("no PulseAudio server of the suite's own (POMELUND_MONITOR unset): what is played is not heard");
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString monitor = qEnvironmentVariable("POMELUND_MONITOR");
        if (monitor.isEmpty())
            return;
        m_monitor.setFileName(monitor);
        QVERIFY2(m_monitor.open(QIODevice::ReadOnly), qPrintable(monitor));
        QVERIFY(recordUntil([](const QByteArray &recording) { return recording.size() >= Rate / 10; }));
    }

    void newRequestStopsTheOldSound_data()
    {
        QTest::addColumn<int>("next");
        QTest::addColumn<PlayMode>("mode");
        QTest::newRow("a word in the background") << ResourceId::WordSoundBase << PlayMode::Background;
        QTest::newRow("the right-answer effect, waited for") << ResourceId::RightSound << PlayMode::Wait;
    }
    // Every request first stops the sound still playing: at the sink the next sound comes before the tune's end
    // and is followed by silence only.
    void newRequestStopsTheOldSound()
    {
        QFETCH(int, next);
        QFETCH(PlayMode, mode);
        needMonitor();
        WinSoundPlayer player;
        const QByteArray tune = samplesOf(m_resources.sound(ResourceId::Tune));
        const QByteArray sound = samplesOf(m_resources.sound(next));
        QVERIFY(recordUntil(endsInSilence(200)));
        const qsizetype before = m_recording.size();

        player.play(m_resources.sound(ResourceId::Tune), PlayMode::Background);
        QVERIFY(recordUntil(holdsStart(tune, before)));
        player.play(m_resources.sound(next), mode);
        QVERIFY2(recordUntil(holdsSound(sound, before)), "the next sound was not heard");
        QVERIFY(recordUntil(endsInSilence(300)));

        const Heard tuneHeard = findSound(m_recording, tune, before);
        const Heard soundHeard = findSound(m_recording, sound, tuneHeard.start);
        QVERIFY2(soundHeard.start - tuneHeard.start < tune.size(), "the tune played to its end");
        QVERIFY2(quietFrom(m_recording, soundHeard.start + sound.size()), "the tune went on after the next sound");
    }

    // Wait mode returns once the sound has been played, not before: a request made at once after it cuts off
    // nothing of it, and starts soon after its end.
    void waitModeReturnsAfterTheSoundsEnd()
    {
        needMonitor();
        WinSoundPlayer player;
        const QByteArray effect = samplesOf(m_resources.sound(ResourceId::RightSound));
        const QByteArray word = samplesOf(m_resources.sound(ResourceId::WordSoundBase + 4));
        QVERIFY(recordUntil(endsInSilence(200)));
        const qsizetype before = m_recording.size();

        player.play(m_resources.sound(ResourceId::RightSound), PlayMode::Wait);
        player.play(m_resources.sound(ResourceId::WordSoundBase + 4), PlayMode::Background);
        QVERIFY(recordUntil(holdsSound(word, before)));

        const Heard effectHeard = findSound(m_recording, effect, before);
        QVERIFY2(effectHeard.start >= 0, "the effect was not heard");
        const qsizetype played = effectHeard.end() + effect.size() - effectHeard.lost;
        QVERIFY2(m_recording.mid(effectHeard.end(), effect.size() - effectHeard.lost) == effect.mid(effectHeard.lost),
            "the effect was cut off");
        const qsizetype gap = findSound(m_recording, word, effectHeard.start).start - played;
        QVERIFY2(gap >= 0, "the word started before the effect's end");
        QVERIFY2(gap < Rate / 2, "the word came half a second or more after the effect's end");
    }

    void noSoundPlaysNothingAndStopsTheOld_data()
    {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<PlayMode>("mode");
        const QByteArray tune = Resources().sound(ResourceId::Tune);
        QTest::newRow("an empty buffer") << QByteArray() << PlayMode::Background;
        QTest::newRow("an empty buffer, waited for") << QByteArray() << PlayMode::Wait;
        QTest::newRow("not a RIFF file") << tune.mid(44) << PlayMode::Background;
    }
    // A request that is no sound plays nothing, and like every request it stops the sound still playing.
    void noSoundPlaysNothingAndStopsTheOld()
    {
        QFETCH(QByteArray, wav);
        QFETCH(PlayMode, mode);
        needMonitor();
        WinSoundPlayer player;
        const QByteArray tune = samplesOf(m_resources.sound(ResourceId::Tune));
        QVERIFY(recordUntil(endsInSilence(200)));
        const qsizetype before = m_recording.size();

        player.play(m_resources.sound(ResourceId::Tune), PlayMode::Background);
        QVERIFY(recordUntil(holdsStart(tune, before)));
        player.play(wav, mode);
        QVERIFY2(recordUntil(endsInSilence(1000)), "the tune played on after the request");
        qsizetype heard = 0;
        for (qsizetype i = before; i < m_recording.size(); ++i)
            heard += m_recording[i] != Silence;
        QVERIFY2(heard < tune.size() / 2, "the tune played on after the request");
    }

    // Wait mode returns once the sound has lasted its length, with a device or without one.
    void waitModeLastsTheSoundsLength()
    {
        WinSoundPlayer player;
        const QByteArray word = Resources().sound(101);
        QElapsedTimer elapsed;
        elapsed.start();
        player.play(word, PlayMode::Wait);
        QVERIFY(elapsed.elapsed() >= qint64(readWavFormat(word)->durationMs()));
    }

    // Background mode returns before its sound is over, and a request that is no sound returns at once, even
    // in wait mode: only the stop it makes is played.
    void backgroundModeAndNoSoundReturnAtOnce_data()
    {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<PlayMode>("mode");
        const QByteArray tune = Resources().sound(123);
        QTest::newRow("the tune in the background") << tune << PlayMode::Background;
        QTest::newRow("an empty buffer") << QByteArray() << PlayMode::Wait;
        QTest::newRow("not a RIFF file") << tune.mid(44) << PlayMode::Wait;
    }
    void backgroundModeAndNoSoundReturnAtOnce()
    {
        QFETCH(QByteArray, wav);
        QFETCH(PlayMode, mode);
        WinSoundPlayer player;
        QElapsedTimer elapsed;
        elapsed.start();
        player.play(wav, mode);
        QVERIFY(elapsed.elapsed() < qint64(readWavFormat(Resources().sound(123))->durationMs()) / 2);
    }
};

QTEST_MAIN(WinSoundTest)
#include "tst_winsound.moc"
