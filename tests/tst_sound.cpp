// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's sound players: the Pulse player against a real PulseAudio server of the suite's own, whose null
// sink's monitor is recorded, the choice between the players, and the silent player's timing.
#include "platform/PulseSoundPlayer.h"
#include "platform/SilentSoundPlayer.h"
#include "platform/SystemSoundPlayer.h"
#include "platform/core/WavFormat.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "tests/MonitorSamples.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

using namespace MonitorSamples;

// The environment variable name set to value (or unset) until the end of the scope.
class EnvironmentSet
{
public:
    EnvironmentSet(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentSet()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvironmentSet(const EnvironmentSet &) = delete;
    EnvironmentSet &operator=(const EnvironmentSet &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

class SoundTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QProcess m_server;
    QProcess m_recorder;
    QByteArray m_recording;
    std::unique_ptr<EnvironmentSet> m_serverAddress;
    Resources m_resources;

    // Blocks until done holds for what the monitor has recorded so far, or 10 s have passed.
    bool recordUntil(const Holds &done)
    {
        QDeadlineTimer deadline(10000);
        for (;;) {
            m_recording += m_recorder.readAllStandardOutput();
            if (done(m_recording))
                return true;
            if (deadline.hasExpired() || !m_recorder.waitForReadyRead(int(deadline.remainingTime())))
                return false;
        }
    }

    void needServer()
    {
        if (m_server.state() != QProcess::Running)
            QSKIP("pulseaudio is not installed (Debian: pulseaudio pulseaudio-utils): the Pulse player is not tested");
    }

private Q_SLOTS:
    // A PulseAudio server of the suite's own, with a null sink at the game's format, and its monitor recorded.
    void initTestCase()
    {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
        if (pulseaudio.isEmpty() || parec.isEmpty())
            return;
        QVERIFY(m_home.isValid());
        QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = m_home.filePath(QStringLiteral("pulse-socket"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        m_server.setProcessEnvironment(environment);
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(pulseaudio,
            { QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("--load=module-null-sink sink_name=pomelund_test rate=22050 format=u8 channels=1"),
                QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket });
        QVERIFY(m_server.waitForStarted());
        QVERIFY(QTest::qWaitFor([&socket] { return QFile::exists(socket); }, 10000));
        m_serverAddress = std::make_unique<EnvironmentSet>("PULSE_SERVER", "unix:" + socket.toLocal8Bit());

        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
        m_recorder.setProcessEnvironment(environment);
        m_recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_recorder.start(parec,
            { QStringLiteral("--device=pomelund_test.monitor"), QStringLiteral("--raw"), QStringLiteral("--format=u8"),
                QStringLiteral("--rate=22050"), QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5") });
        QVERIFY(m_recorder.waitForStarted());
        QVERIFY(recordUntil([](const QByteArray &recording) { return recording.size() >= Rate / 10; }));
    }

    void cleanupTestCase()
    {
        for (QProcess *process : { &m_recorder, &m_server }) {
            process->terminate();
            process->waitForFinished();
        }
    }

    void newRequestStopsTheOldSound_data()
    {
        QTest::addColumn<int>("next");
        QTest::addColumn<PlayMode>("mode");
        QTest::newRow("a word in the background") << ResourceId::WordSoundBase << PlayMode::Background;
        QTest::newRow("the right-answer effect, waited for") << ResourceId::RightSound << PlayMode::Wait;
    }

    // Every request first stops the sound still playing: at the sink, the tune's last sample comes before the
    // next sound's first, and the next sound arrives unmixed, followed by silence only.
    void newRequestStopsTheOldSound()
    {
        QFETCH(int, next);
        QFETCH(PlayMode, mode);
        needServer();
        PulseSoundPlayer player;
        QVERIFY(player.open());
        const QByteArray tune = samplesOf(m_resources.sound(ResourceId::Tune));
        const QByteArray sound = samplesOf(m_resources.sound(next));
        QVERIFY(recordUntil(endsInSilence(200)));
        const qsizetype before = m_recording.size();

        player.play(m_resources.sound(ResourceId::Tune), PlayMode::Background);
        QVERIFY(recordUntil(holdsStart(tune, before)));
        player.play(m_resources.sound(next), mode);
        QVERIFY(recordUntil(holdsSound(sound, before)));
        QVERIFY(recordUntil(endsInSilence(300)));

        const Heard tuneHeard = findSound(m_recording, tune, before);
        const Heard soundHeard = findSound(m_recording, sound, tuneHeard.start);
        QVERIFY2(soundHeard.start - tuneHeard.start < tune.size(), "the tune played to its end");
        QVERIFY2(soundHeard.lost < Rate / 50, "the monitor lost more than the sink's latency");
        // From the sound's first sample on, the sound alone: none of the tune is mixed in or follows.
        QCOMPARE(m_recording.mid(soundHeard.end(), sound.size() - soundHeard.lost), sound.mid(soundHeard.lost));
        QVERIFY2(silentFrom(m_recording, soundHeard.start + sound.size()), "the tune went on after the next sound");
    }

    // Wait mode returns once the sound has been played: a request made at once after it cuts off nothing, and
    // it starts right after the sound's end.
    void waitModeReturnsAfterTheSoundsEnd()
    {
        needServer();
        PulseSoundPlayer player;
        QVERIFY(player.open());
        const QByteArray effect = samplesOf(m_resources.sound(ResourceId::RightSound));
        const QByteArray word = samplesOf(m_resources.sound(ResourceId::WordSoundBase + 4));
        QVERIFY(recordUntil(endsInSilence(200)));
        const qsizetype before = m_recording.size();

        player.play(m_resources.sound(ResourceId::RightSound), PlayMode::Wait);
        player.play(m_resources.sound(ResourceId::WordSoundBase + 4), PlayMode::Background);
        QVERIFY(recordUntil(holdsSound(word, before)));

        const Heard effectHeard = findSound(m_recording, effect, before);
        QVERIFY(effectHeard.start >= 0);
        QCOMPARE(m_recording.mid(effectHeard.end(), effect.size() - effectHeard.lost), effect.mid(effectHeard.lost));
        const qsizetype gap
            = findSound(m_recording, word, effectHeard.start).end() - (effectHeard.start + effect.size());
        QVERIFY2(gap >= 0, "the word started before the effect's end");
        QVERIFY2(gap < Rate / 2, "the word came half a second or more after the effect's end");
    }

    // An empty buffer plays nothing, and like every request it stops the sound still playing.
    void emptyBufferPlaysNothing()
    {
        needServer();
        PulseSoundPlayer player;
        QVERIFY(player.open());
        const QByteArray tune = samplesOf(m_resources.sound(ResourceId::Tune));
        QVERIFY(recordUntil(endsInSilence(200)));
        const qsizetype before = m_recording.size();

        player.play(QByteArray(), PlayMode::Wait);
        player.play(QByteArray(), PlayMode::Background);
        QVERIFY(recordUntil(endsInSilence(300)));
        QVERIFY(silentFrom(m_recording, before));

        player.play(m_resources.sound(ResourceId::Tune), PlayMode::Background);
        QVERIFY(recordUntil(holdsStart(tune, before)));
        player.play(QByteArray(), PlayMode::Background);
        QVERIFY(recordUntil(endsInSilence(1000)));
        qsizetype heard = 0;
        for (qsizetype i = before; i < m_recording.size(); ++i)
            heard += m_recording[i] != Silence;
        QVERIFY2(heard < tune.size() / 2, "the tune played on after the empty request");
    }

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
        if (server)
            needServer();
        const EnvironmentSet noServer("PULSE_SERVER",
            server ? qgetenv("PULSE_SERVER") : m_home.filePath(QStringLiteral("no-server")).toLocal8Bit());
        const EnvironmentSet driver("SDL_AUDIODRIVER", sdlDriver);
        SystemSoundPlayer player;
        QCOMPARE(player.open(), chosen);
        player.play(m_resources.sound(ResourceId::RightSound), PlayMode::Wait);
        QCOMPARE(player.open(), chosen);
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
