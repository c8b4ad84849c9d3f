// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program natively on Wayland, under a headless compositor of a Debian desktop, checked from the
// requests it sends (WAYLAND_DEBUG): no input can be given to it there, so it is seen to come up and draw, with
// its fixed size, and the tour's dialogs to be parented to the game window.
//
//   tst_wayland weston|mutter [--scale FACTOR] PROGRAM TOUR [QtTest options]
//
// Exits with 77, which CTest counts as skipped, where the compositor or Qt's Wayland platform is missing.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/prctl.h>

namespace {

constexpr int SkipExitCode = 77;
constexpr int WaitMs = 20000; // the upper bound of every wait for something to appear
constexpr int SettleMs = 1500; // how long the program must stay up once it has drawn
// Far fewer than a placement that reacts to its own moves sends before it dies (thousands).
constexpr int MostGeometryRequests = 20;

// A child left behind by a killed test would keep its compositor or its program for ever.
void endWithParent(QProcess &process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// One toplevel window as the program's requests describe it.
struct Toplevel
{
    QString surface; // its wl_surface, e.g. "wl_surface@7"
    QString toplevel; // its xdg_toplevel
    QString title;
    QString parent; // the xdg_toplevel it is set transient for, if any
    QSize minimum, maximum;
    QSize geometry; // the last window geometry: the outer size where Qt draws the frame
    int geometryRequests = 0;
    bool drawn = false; // a buffer attached and committed
};

// Reads the program's requests, "-> object@id.request(arguments)" (object#id from libwayland 1.22 on), in the
// order it sent them.
QList<Toplevel> toplevels(const QByteArray &log)
{
    static const QRegularExpression request(QStringLiteral(R"(-> ([a-z_0-9]+[@#]\d+)\.([a-z_]+)\((.*)\)$)"));
    static const QRegularExpression number(QStringLiteral(R"(-?\d+)"));
    QList<Toplevel> windows;
    QHash<QString, QString> surfaceOf; // xdg_surface -> wl_surface
    QHash<QString, QString> attached; // wl_surface -> its last attached buffer
    auto find = [&windows](auto holds) -> Toplevel * {
        for (Toplevel &window : windows) {
            if (holds(window))
                return &window;
        }
        return nullptr;
    };
    for (const QByteArray &line : log.split('\n')) {
        const QRegularExpressionMatch match = request.match(QString::fromUtf8(line));
        if (!match.hasMatch())
            continue;
        const QString object = match.captured(1), name = match.captured(2), args = match.captured(3);
        QList<int> numbers;
        for (auto it = number.globalMatch(args); it.hasNext();)
            numbers << it.next().captured().toInt();
        if (name == QLatin1String("get_xdg_surface")) {
            const QStringList parts = args.split(QStringLiteral(", "));
            surfaceOf[parts.value(0).section(u' ', -1)] = parts.value(1);
        } else if (name == QLatin1String("get_toplevel")) {
            Toplevel window;
            window.surface = surfaceOf.value(object);
            window.toplevel = args.section(u' ', -1);
            windows << window;
        } else if (name == QLatin1String("attach")) {
            attached[object] = args.section(u',', 0, 0);
        } else if (name == QLatin1String("commit")) {
            Toplevel *window = find([&](const Toplevel &w) { return w.surface == object; });
            if (window && attached.value(object).startsWith(QLatin1String("wl_buffer")))
                window->drawn = true;
        } else if (name == QLatin1String("set_window_geometry") && numbers.size() == 4) {
            Toplevel *window = find([&](const Toplevel &w) { return surfaceOf.value(object) == w.surface; });
            if (window) {
                window->geometry = QSize(numbers[2], numbers[3]);
                ++window->geometryRequests;
            }
        } else if (Toplevel *window = find([&](const Toplevel &w) { return w.toplevel == object; })) {
            if (name == QLatin1String("set_title"))
                window->title = args.mid(1, args.size() - 2);
            else if (name == QLatin1String("set_parent"))
                window->parent = args;
            else if (name == QLatin1String("set_min_size") && numbers.size() == 2)
                window->minimum = QSize(numbers[0], numbers[1]);
            else if (name == QLatin1String("set_max_size") && numbers.size() == 2)
                window->maximum = QSize(numbers[0], numbers[1]);
        }
    }
    return windows;
}

const Toplevel *titled(const QList<Toplevel> &windows, const QString &title)
{
    for (const Toplevel &window : windows) {
        if (window.title == title)
            return &window;
    }
    return nullptr;
}

} // namespace

class GameOnWayland : public QObject
{
    Q_OBJECT
public:
    GameOnWayland(QString compositor, double scale, QString program, QString tour)
        : m_compositor(std::move(compositor))
        , m_scale(scale)
        , m_program(std::move(program))
        , m_tour(std::move(tour))
    {
        for (QProcess *process : { &m_bus, &m_server, &m_game })
            endWithParent(*process);
        m_server.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    ~GameOnWayland() override
    {
        for (QProcess *process : { &m_game, &m_server, &m_bus })
            stop(*process);
    }

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void theGameWindowComesUpAndDraws();
    void theGameWindowKeepsItsSizeAndIsNotPlacedAgain();
    void theDialogsAreParentedToTheGameWindow();

private:
    // Runs program with args on the compositor until holds is true of its windows, for at most WaitMs.
    bool run(
        const QString &program, const QStringList &args, const std::function<bool(const QList<Toplevel> &)> &holds);
    QList<Toplevel> windowsNow() { return toplevels(m_log += m_game.readAllStandardError()); }

    QString m_compositor;
    double m_scale;
    QString m_program;
    QString m_tour;
    QTemporaryDir m_runtime;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_bus;
    QProcess m_server;
    QProcess m_game;
    QByteArray m_log;
};

void GameOnWayland::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString display = QStringLiteral("pomelund-wayland");
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    m_environment.remove(QStringLiteral("DISPLAY"));
    m_environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_server.setProcessEnvironment(m_environment);
    if (m_compositor == QLatin1String("weston")) {
        m_server.start(QStringLiteral("weston"),
            { QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + display,
                QStringLiteral("--width=1024"), QStringLiteral("--height=768"), QStringLiteral("--idle-time=0") });
    } else {
        // mutter needs a session bus: one of the test's own.
        m_bus.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
        QVERIFY2(m_bus.waitForReadyRead(WaitMs), "dbus-daemon gave no address");
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(m_bus.readLine().trimmed()));
        m_server.setProcessEnvironment(m_environment);
        m_server.start(QStringLiteral("mutter"),
            { QStringLiteral("--headless"), QStringLiteral("--wayland"), QStringLiteral("--no-x11"),
                QStringLiteral("--virtual-monitor"), QStringLiteral("1024x768"), QStringLiteral("--wayland-display"),
                display });
    }
    const QDeadlineTimer deadline(WaitMs);
    while (!QFileInfo::exists(m_runtime.filePath(display)) && m_server.state() != QProcess::NotRunning
        && !deadline.hasExpired())
        QTest::qWait(50);
    QVERIFY2(QFileInfo::exists(m_runtime.filePath(display)), "the compositor opened no display");
    m_environment.insert(QStringLiteral("WAYLAND_DISPLAY"), display);
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    m_environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    m_environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(m_scale));
    m_environment.insert(QStringLiteral("HOME"), m_runtime.path());
    // The tour's leaderboard folder, which it cannot remove when it is ended, goes with the test's own folder.
    m_environment.insert(QStringLiteral("TMPDIR"), m_runtime.path());
}

void GameOnWayland::cleanup()
{
    if (QTest::currentTestFailed())
        std::fprintf(stderr, "%s\n", m_log.right(4000).constData());
}

bool GameOnWayland::run(
    const QString &program, const QStringList &args, const std::function<bool(const QList<Toplevel> &)> &holds)
{
    stop(m_game);
    m_log.clear();
    m_game.setProcessEnvironment(m_environment);
    m_game.start(program, args);
    const QDeadlineTimer deadline(WaitMs);
    while (!holds(windowsNow()) && m_game.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(100);
    return holds(windowsNow());
}

// The game window appears and draws: a buffer is attached to its surface and committed, and the program is
// still up a moment later.
void GameOnWayland::theGameWindowComesUpAndDraws()
{
    QVERIFY2(run(m_program, {},
                 [](const QList<Toplevel> &windows) {
                     const Toplevel *game = titled(windows, QStringLiteral("Pomelund"));
                     return game && game->drawn;
                 }),
        "the game window drew nothing");
    QTest::qWait(SettleMs);
    QVERIFY2(m_game.state() == QProcess::Running, "the program ended");
}

// Its least and largest sizes agree, and where Qt draws the frame its outer size is 640 x 447 at 1x. The
// placement sent only a few geometries, not one for each of its own moves.
void GameOnWayland::theGameWindowKeepsItsSizeAndIsNotPlacedAgain()
{
    const QList<Toplevel> windows = windowsNow();
    const Toplevel *game = titled(windows, QStringLiteral("Pomelund"));
    QVERIFY(game);
    qInfo("game window: least %dx%d, largest %dx%d, geometry %dx%d, %d geometry requests", game->minimum.width(),
        game->minimum.height(), game->maximum.width(), game->maximum.height(), game->geometry.width(),
        game->geometry.height(), game->geometryRequests);
    QVERIFY(!game->minimum.isEmpty());
    QCOMPARE(game->maximum, game->minimum);
    QVERIFY2(game->geometryRequests <= MostGeometryRequests, "the window was placed again and again");
    if (m_scale == 1)
        QCOMPARE(game->geometry, QSize(640, 447));
}

// The instructions and the leaderboard are set transient for the game window, which keeps them above it, and
// draw.
void GameOnWayland::theDialogsAreParentedToTheGameWindow()
{
    const auto opened = [](const QList<Toplevel> &windows) {
        const Toplevel *game = titled(windows, QStringLiteral("Pomelund"));
        const Toplevel *help = titled(windows, QStringLiteral("Form1"));
        const Toplevel *board = titled(windows, QStringLiteral("排行榜"));
        return game && help && board && help->drawn && board->drawn;
    };
    QVERIFY2(run(m_tour, { QStringLiteral("gameover") }, opened), "the dialogs did not open and draw");
    const QList<Toplevel> windows = windowsNow();
    const QString game = titled(windows, QStringLiteral("Pomelund"))->toplevel;
    QCOMPARE(titled(windows, QStringLiteral("Form1"))->parent, game);
    QCOMPARE(titled(windows, QStringLiteral("排行榜"))->parent, game);
    QTest::qWait(SettleMs);
    QVERIFY2(m_game.state() == QProcess::Running, "the tour ended");
}

int main(int argc, char **argv)
{
    int first = 2;
    double scale = 1;
    if (argc > 3 && std::strcmp(argv[2], "--scale") == 0) {
        scale = std::atof(argv[3]);
        first = 4;
    }
    const QString compositor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc < first + 2 || scale <= 0
        || (compositor != QLatin1String("weston") && compositor != QLatin1String("mutter"))) {
        std::fprintf(stderr, "usage: tst_wayland weston|mutter [--scale FACTOR] PROGRAM TOUR [QtTest options]\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    QStringList missing;
    QStringList commands { compositor };
    if (compositor == QLatin1String("mutter"))
        commands << QStringLiteral("dbus-daemon");
    for (const QString &command : std::as_const(commands)) {
        if (QStandardPaths::findExecutable(command).isEmpty())
            missing << command;
    }
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (plugins.entryList({ QStringLiteral("*wayland*") }).isEmpty())
        missing << QStringLiteral("Qt's Wayland platform");
    if (!missing.isEmpty()) {
        std::printf("Skipped: %s not installed\n", qPrintable(missing.join(QStringLiteral(", "))));
        return SkipExitCode;
    }
    GameOnWayland test(compositor, scale, QString::fromLocal8Bit(argv[first]), QString::fromLocal8Bit(argv[first + 1]));
    std::vector<char *> options { argv[0] };
    options.insert(options.end(), argv + first + 2, argv + argc);
    return QTest::qExec(&test, int(options.size()), options.data());
}

#include "tst_wayland.moc"
