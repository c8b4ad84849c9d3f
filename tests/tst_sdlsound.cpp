// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's sound player on Linux, on SDL's audio.
#include "platform/SdlSoundPlayer.h"
#include "resources/Resources.h"

#include <QTest>

class SdlSoundTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The program's player: a background request returns at once with its sound queued, a new request stops
    // the sound still playing, an empty buffer plays nothing, and wait mode returns when the sound has been
    // played. Without an audio server it plays on SDL's dummy driver.
    void sdlPlayerKeepsOneSoundAtATime()
    {
        SdlSoundPlayer player;
        if (!player.open())
            QSKIP("no audio device, not even SDL's dummy driver");
        const QByteArray tune = Resources().sound(123);
        const QByteArray right = Resources().sound(122);
        player.play(tune, PlayMode::Background);
        QVERIFY(player.queuedBytes() > quint32(tune.size() / 2));

        QByteArray buffer = right;
        player.play(buffer, PlayMode::Background);
        buffer.fill('\0'); // the player has its own copy
        QVERIFY(player.queuedBytes() <= quint32(right.size()));
        QVERIFY(player.queuedBytes() > 0);

        player.play(QByteArray(), PlayMode::Background);
        QCOMPARE(player.queuedBytes(), 0u);

        player.play(Resources().sound(121), PlayMode::Wait);
        QCOMPARE(player.queuedBytes(), 0u);
    }
};

QTEST_MAIN(SdlSoundTest)
#include "tst_sdlsound.moc"
