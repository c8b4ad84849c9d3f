// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/PulseRecorder.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>

namespace {

// Runs a private sound server and a recorder on its null sink, so tests can read what a player
// sent. start() brings them up in a fixed order: the server, its socket, PULSE_SERVER for this
// process, then the recorder, whose standard output is the recording. A player has to connect
// after start() to reach this server.
const QString Sink = QStringLiteral("pomelund_test");

// The server and the recorder end with the suite, however it ends: killed at its time limit, or crashed.
void endingWithTheSuite(QProcess &process)
{
    // Runs in the child between fork and exec, and the setting outlasts the exec; it has to be
    // installed before the process starts.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

} // namespace

PulseRecorder::~PulseRecorder()
{
    for (QProcess *process : { &m_recorder, &m_server }) {
        process->terminate();
        process->waitForFinished();
    }
}

bool PulseRecorder::start()
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    m_pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    // Not a failure: no recorder runs, and missing() then gives the reason. Without pactl only
    // stallSink() is lost.
    if (pulseaudio.isEmpty() || parec.isEmpty())
        return true;
    if (!m_home.isValid())
        return false;
    QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = m_home.filePath(QStringLiteral("pulse-socket"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    endingWithTheSuite(m_server);
    m_server.setProcessEnvironment(environment);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(QProcess::nullDevice());
    // Undaemonized, the child is the server itself, so terminate() reaches it; -n skips the
    // default script, leaving the two modules named here, and the idle time of -1 keeps it up with
    // no client.
    m_server.start(pulseaudio,
        { QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--load=module-null-sink sink_name=%1 rate=22050 format=u8 channels=1").arg(Sink),
            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket });
    // A started process may not be listening yet; the socket file shows that the protocol module
    // has opened it.
    if (!m_server.waitForStarted() || !QTest::qWaitFor([&socket] { return QFile::exists(socket); }, 10000))
        return false;
    m_serverAddress = std::make_unique<EnvironmentSet>("PULSE_SERVER", "unix:" + QFile::encodeName(socket));

    // This copy was taken before PULSE_SERVER changed, so the recorder needs it set here too.
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
    endingWithTheSuite(m_recorder);
    m_recorder.setProcessEnvironment(environment);
    m_recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_recorder.start(parec,
        { QStringLiteral("--device=%1.monitor").arg(Sink), QStringLiteral("--raw"), QStringLiteral("--format=u8"),
            QStringLiteral("--rate=22050"), QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5") });
    // 2205 samples, a tenth of a second, show that the stream flows before start() reports
    // success.
    return m_recorder.waitForStarted()
        && recordUntil([](const QByteArray &recording) { return recording.size() >= MonitorSamples::Rate / 10; });
}

QString PulseRecorder::missing() const
{
    if (m_recorder.state() == QProcess::Running)
        return QString();
    return QStringLiteral("pulseaudio is not installed (Debian: pulseaudio pulseaudio-utils): nothing is heard");
}

bool PulseRecorder::stallSink(bool stalled)
{
    return !m_pactl.isEmpty()
        && QProcess::execute(m_pactl, { QStringLiteral("suspend-sink"), Sink, QString::number(stalled) }) == 0;
}

QByteArray PulseRecorder::takeRecorded()
{
    return m_recorder.readAllStandardOutput();
}

bool PulseRecorder::waitForMore(int ms)
{
    return m_recorder.waitForReadyRead(ms);
}
