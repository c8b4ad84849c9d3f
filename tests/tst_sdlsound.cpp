// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's sound player on Linux where no sound server answers, on SDL's audio: heard through SDL's
// PulseAudio driver at a PulseAudio server of the suite's own, whose null sink's monitor is recorded, and what it
// holds on SDL's dummy driver.
#include "platform/SdlSoundPlayer.h"
#include "resources/Resources.h"
#include "tests/EnvironmentSet.h"
#include "tests/PulseRecorder.h"
#include "tests/SoundPlayerContract.h"

#include <QTest>

class SdlSoundTest : public SoundPlayerContract
{
    Q_OBJECT

    PulseRecorder m_recorder;
    std::unique_ptr<EnvironmentSet> m_driver;

    std::unique_ptr<SoundPlayer> makePlayer() override
    {
        auto player = std::make_unique<SdlSoundPlayer>();
        return player->open() ? std::move(player) : nullptr;
    }
    SoundRecorder &recorder() override { return m_recorder; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_recorder.start());
        m_driver = std::make_unique<EnvironmentSet>("SDL_AUDIODRIVER", "pulseaudio");
    }

    // A background request returns at once with its sound queued, a new request stops the sound still
    // playing, an empty buffer plays nothing, and wait mode returns when the sound has been played. Without an
    // audio server it plays on SDL's dummy driver.
    void sdlPlayerKeepsOneSoundAtATime()
    {
        const EnvironmentSet driver("SDL_AUDIODRIVER", "dummy");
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
