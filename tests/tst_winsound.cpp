// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's sound player on Windows, on PlaySound. Where PlaySound fails (under Wine on a machine without a
// sound device) it plays nothing, yet a sound waited for must still last its length, or the game would run ahead
// of its words.
#include "platform/WavFormat.h"
#include "platform/WinSoundPlayer.h"
#include "resources/Resources.h"

#include <QElapsedTimer>
#include <QTest>

class WinSoundTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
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
