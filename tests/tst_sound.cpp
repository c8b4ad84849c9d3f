// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's sound players on Linux: the Pulse player against a PulseAudio server of the suite's own, whose
// null sink's monitor is recorded, the choice between the players, and the silent player's timing.
#include "platform/PulseSoundPlayer.h"
#include "platform/SilentSoundPlayer.h"
#include "platform/SystemSoundPlayer.h"
#include "resources/ResourceIds.h"
#include "tests/EnvironmentSet.h"
#include "tests/PulseRecorder.h"
#include "tests/SoundPlayerContract.h"

#include <QTest>
#include <QWidget>
#include <functional>

class SoundTest : public SoundPlayerContract
{
    Q_OBJECT

    PulseRecorder m_recorder;
    Resources m_resources;

    std::unique_ptr<SoundPlayer> makePlayer() override
    {
        auto player = std::make_unique<PulseSoundPlayer>();
        return player->open() ? std::move(player) : nullptr;
    }
    SoundRecorder &recorder() override { return m_recorder; }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_recorder.start()); }

    void playerIsChosenInOrder_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<QByteArray>("sdlDriver");
        QTest::addColumn<SoundBackend>("chosen");
        QTest::newRow("a sound server answers") << true << QByteArray("dummy") << SoundBackend::Pulse;
        QTest::newRow("no server, an SDL driver") << false << QByteArray("dummy") << SoundBackend::Sdl;
        QTest::newRow("no server, no SDL driver") << false << QByteArray("none") << SoundBackend::Silent;
    }

    // The program plays through the sound server where one answers, else through SDL, else silently.
    void playerIsChosenInOrder()
    {
        QFETCH(bool, server);
        QFETCH(QByteArray, sdlDriver);
        QFETCH(SoundBackend, chosen);
        if (server && !m_recorder.missing().isEmpty())
            QSKIP(qPrintable(m_recorder.missing()));
        const EnvironmentSet noServer(
            "PULSE_SERVER", server ? qgetenv("PULSE_SERVER") : QByteArray("unix:/nonexistent"));
        const EnvironmentSet driver("SDL_AUDIODRIVER", sdlDriver);
        SystemSoundPlayer player;
        QCOMPARE(player.open(), chosen);
        player.play(m_resources.sound(ResourceId::RightSound), PlayMode::Wait);
        QCOMPARE(player.open(), chosen);
    }

    // A program that plays nothing asks for no player: the choice is made at the first press of a mouse button,
    // before the click it may bring.
    void playerIsChosenAtTheFirstPress()
    {
        const EnvironmentSet noServer("PULSE_SERVER", "unix:/nonexistent");
        const EnvironmentSet driver("SDL_AUDIODRIVER", "none");
        SystemSoundPlayer player;
        player.openAtFirstPress();
        QWidget window;
        QCoreApplication::processEvents();
        QCOMPARE(player.backend(), SoundBackend::None);
        QTest::mousePress(&window, Qt::LeftButton);
        QCOMPARE(player.backend(), SoundBackend::Silent);
    }

    void silentPlayerKeepsTheTiming_data()
    {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<PlayMode>("mode");
        QTest::addColumn<QList<qint64>>("waits");
        const Resources resources;
        QTest::newRow("right answer, waited for")
            << resources.sound(ResourceId::RightSound) << PlayMode::Wait << QList<qint64> { 360 };
        QTest::newRow("the tune, waited for")
            << resources.sound(ResourceId::Tune) << PlayMode::Wait << QList<qint64> { 5250 };
        QTest::newRow("a word in the background")
            << resources.sound(ResourceId::WordSoundBase) << PlayMode::Background << QList<qint64> {};
        QTest::newRow("an empty buffer, waited for") << QByteArray() << PlayMode::Wait << QList<qint64> {};
    }

    // With no sound device, wait mode still lasts the sound's length; background mode returns at once.
    void silentPlayerKeepsTheTiming()
    {
        QFETCH(QByteArray, wav);
        QFETCH(PlayMode, mode);
        QFETCH(QList<qint64>, waits);
        QList<qint64> waited;
        SilentSoundPlayer player([&waited](qint64 ms) { waited.append(ms); });
        player.play(wav, mode);
        QCOMPARE(waited, waits);
    }
};

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
