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
#include "tests/SoundPlayerContract.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

namespace {

// The recording of the null sink's monitor that scripts/windows makes, read as it grows.
class WineMonitor : public SoundRecorder
{
public:
    QString missing() const override
    {
        if (m_monitor.isOpen())
            return QString();
        return QStringLiteral("no PulseAudio server of the suite's own (POMELUND_MONITOR unset): nothing is heard");
    }

    bool open(const QString &path)
    {
        m_monitor.setFileName(path);
        return m_monitor.open(QIODevice::ReadOnly);
    }

    // Wine ends an 8-bit sound with a few milliseconds of zero bytes, signed PCM's silence, which in unsigned
    // samples is a click at full scale; it is Wine's, and no sound of the game.
    bool quietFrom(qsizetype from) const override
    {
        for (qsizetype i = from; i < recording().size(); ++i) {
            if (recording()[i] != MonitorSamples::Silence && recording()[i] != 0)
                return false;
        }
        return true;
    }

protected:
    QByteArray takeRecorded() override { return m_monitor.readAll(); }
    bool waitForMore(int) override
    {
        QTest::qWait(10); // a file tells no one that it has grown
        return true;
    }

private:
    QFile m_monitor;
};

} // namespace

class WinSoundTest : public SoundPlayerContract
{
    Q_OBJECT

    WineMonitor m_monitor;

    std::unique_ptr<SoundPlayer> makePlayer() override { return std::make_unique<WinSoundPlayer>(); }
    SoundRecorder &recorder() override { return m_monitor; }

private Q_SLOTS:
    void initTestCase()
    {
        const QString monitor = qEnvironmentVariable("POMELUND_MONITOR");
        if (monitor.isEmpty())
            return;
        QVERIFY2(m_monitor.open(monitor), qPrintable(monitor));
        QVERIFY(m_monitor.recordUntil(
            [](const QByteArray &recording) { return recording.size() >= MonitorSamples::Rate / 10; }));
    }

    // Wait mode returns once the sound has lasted its length, with a device or without one.
    void waitModeLastsTheSoundsLength()
    {
        WinSoundPlayer player;
        const QByteArray word = Resources().sound(ResourceId::WordSoundBase);
        QElapsedTimer elapsed;
        elapsed.start();
        player.play(word, PlayMode::Wait);
        QVERIFY(elapsed.elapsed() >= qint64(readWavFormat(word)->durationMs()));
    }
};

QTEST_MAIN(WinSoundTest)
#include "tst_winsound.moc"
