// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/XSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/prctl.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Runs a copy of the program on a virtual X display of its own and lets a test act on it from
// outside. start must come first: it makes the temporary folders, waits for Xvfb to name its
// display and fills m_environment, which run and closeWindow then use to reach that display.
// xdotool and screenshot both go through run, which turns a timeout or a failed command into
// nullopt. The destructor ends whatever is still running.
constexpr int StartTimeoutMs = 20000;
// Can be spent twice on one process, after the request to end and again after the kill, so stop
// may take 10 seconds.
constexpr int StopTimeoutMs = 5000;

// A child left behind by a killed test would keep its display, its window or its polling loop for ever.
void endWithParent(QProcess &process)
{
    // The modifier runs in the child before the command is loaded, and the setting survives that
    // step. It has to be installed before the process starts.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QFileInfo &entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + entry.fileName();
        // QFile::copy does not overwrite, so the target folder must be fresh. The first failure
        // ends the copy and leaves what was copied so far.
        if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// What a starting process prints first, up to its first line end, which the session's servers print once they
// accept clients; nothing when the process ends or the deadline passes first.
std::optional<QByteArray> firstLine(QProcess &process, const QDeadlineTimer &deadline)
{
    QByteArray line;
    while (!line.contains('\n')) {
        if (!process.waitForReadyRead(int(deadline.remainingTime())))
            return std::nullopt;
        line += process.readAllStandardOutput();
    }
    return line.trimmed();
}

// How the window managers are started, as their desktops start them but without a session manager.
struct WindowManager
{
    const char *name;
    QStringList command;
};

const std::vector<WindowManager> &knownWindowManagers()
{
    static const std::vector<WindowManager> known {
        { "openbox", { QStringLiteral("openbox"), QStringLiteral("--sm-disable") } },
        { "xfwm4", { QStringLiteral("xfwm4") } },
        { "kwin_x11", { QStringLiteral("kwin_x11") } },
        { "mutter", { QStringLiteral("mutter"), QStringLiteral("--x11"), QStringLiteral("--sm-disable") } },
    };
    return known;
}

QStringList windowManagerCommand(const QString &name)
{
    for (const WindowManager &known : knownWindowManagers()) {
        if (name == QLatin1String(known.name))
            return known.command;
    }
    return {};
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // A polite request first, so that the process can clean up; the kill is for one that ignores
    // it.
    process.terminate();
    if (!process.waitForFinished(StopTimeoutMs)) {
        process.kill();
        process.waitForFinished(StopTimeoutMs);
    }
}

// A connection of its own to the session's X server for one query or message, closed when it goes.
class XConnection
{
public:
    explicit XConnection(const QString &display)
        : m_connection(xcb_connect(qPrintable(display), nullptr))
    { }
    ~XConnection() { xcb_disconnect(m_connection); }
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;

    bool isValid() const { return !xcb_connection_has_error(m_connection); }
    xcb_connection_t *get() const { return m_connection; }

    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    }

    // Sends a WM_PROTOCOLS message to window and waits until the server has taken it: a client that hangs up
    // right after a request loses it, as the server closes the connection without reading what is left.
    bool sendProtocol(xcb_window_t window, xcb_atom_t protocol, uint32_t time, uint32_t extra = 0) const
    {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = protocol;
        event.data.data32[1] = time;
        event.data.data32[2] = extra;
        return event.type != XCB_ATOM_NONE && protocol != XCB_ATOM_NONE
            && succeeds(xcb_send_event_checked(
                m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event)));
    }

    // Waits for the server to carry out a checked request: true when it did so without an error.
    bool succeeds(xcb_void_cookie_t request) const
    {
        xcb_generic_error_t *error = xcb_request_check(m_connection, request);
        std::free(error);
        return error == nullptr;
    }

private:
    xcb_connection_t *m_connection;
};

} // namespace

QStringList XSession::windowManagers()
{
    QStringList names;
    for (const WindowManager &known : knownWindowManagers())
        names << QLatin1String(known.name);
    return names;
}

QStringList XSession::missingTools(const Desktop &desktop)
{
    QStringList commands { QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("import"),
        QStringLiteral("xprop") };
    if (!desktop.windowManager.isEmpty())
        commands << QStringLiteral("dbus-daemon") << windowManagerCommand(desktop.windowManager).constFirst();
    QStringList missing;
    for (const QString &command : std::as_const(commands)) {
        if (QStandardPaths::findExecutable(command).isEmpty())
            missing << command;
    }
    return missing;
}

XSession::XSession()
{
    endWithParent(m_server);
    endWithParent(m_bus);
    endWithParent(m_windowManager);
    endWithParent(m_program);
    // Xvfb's and the program's messages go to the test's output, where CTest shows them on failure.
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_bus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
}

XSession::~XSession()
{
    stop(m_program);
    stop(m_windowManager);
    stop(m_bus);
    stop(m_server);
}

QString XSession::start(const QString &program, const QString &launcher, const Desktop &desktop)
{
    const QString home = m_folder.filePath(QStringLiteral("home"));
    const QString runtime = m_folder.filePath(QStringLiteral("runtime"));
    if (!m_folder.isValid() || !QDir().mkpath(home) || !QDir().mkpath(runtime)
        || !QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return QStringLiteral("cannot make the temporary folders");
    const QFileInfo original(program);
    m_programFolder = launcher.isEmpty() ? m_folder.path() : m_folder.filePath(QStringLiteral("program"));
    const QString copy
        = m_programFolder + (launcher.isEmpty() ? QStringLiteral("/pomelund") : u'/' + original.fileName());
    if (launcher.isEmpty() ? !QFile::copy(program, copy) : !copyFolder(original.path(), m_programFolder))
        return QStringLiteral("cannot copy ") + program;

    // Xvfb picks a free display itself and writes its number once it accepts clients. 96 dpi keeps Qt at one
    // device pixel per logical pixel. The abstract socket alone, which X clients try first, leaves /tmp/.X11-unix
    // as it is.
    m_server.start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("1024x768x24"), QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp"), QStringLiteral("-nolisten"), QStringLiteral("unix") });
    const QDeadlineTimer deadline(StartTimeoutMs);
    const std::optional<QByteArray> display = firstLine(m_server, deadline);
    if (!display)
        return QStringLiteral("Xvfb did not start");

    m_environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    m_environment.insert(QStringLiteral("HOME"), home);
    // Mesa keeps its shader cache under XDG_CACHE_HOME, and without it in the home the password database names,
    // not HOME: the window managers that draw with OpenGL would fill the user's own.
    m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    m_environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(*display));
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy")); // real-time, and silent
    // Wine hands a Windows program the Qt variables given to it with a WINE prefix.
    if (desktop.scale != 1)
        m_environment.insert(QLatin1String(launcher.isEmpty() ? "" : "WINE") + QStringLiteral("QT_SCALE_FACTOR"),
            QString::number(desktop.scale));
    // Wine's own variables, and the temporary folder its server's socket is in, where the caller's
    // wineserver finds it.
    const QProcessEnvironment outside = QProcessEnvironment::systemEnvironment();
    for (const QString &name : outside.keys()) {
        if (!launcher.isEmpty() && (name.startsWith(QStringLiteral("WINE")) || name == QStringLiteral("TMPDIR")))
            m_environment.insert(name, outside.value(name));
    }

    if (!desktop.windowManager.isEmpty()) {
        // A desktop's window manager looks for its settings on the session's bus, which dbus-daemon names once
        // it is ready. The bus starts no service on demand (xfconfd, kglobalaccel): one would outlive the session,
        // and without them the window managers keep their defaults. GTK's window managers (GTK 3's and 4's) are
        // kept from asking for the accessibility bus, and mutter's event sounds go nowhere.
        const QString busConfig = m_folder.filePath(QStringLiteral("bus.conf"));
        QFile config(busConfig);
        if (!config.open(QIODevice::WriteOnly)
            || config.write("<busconfig><type>session</type><listen>unix:dir=" + runtime.toUtf8()
                   + "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
                     "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>\n")
                < 0)
            return QStringLiteral("cannot write the session bus's configuration");
        config.close();
        m_bus.setProcessEnvironment(m_environment);
        m_bus.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--config-file=") + busConfig, QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1") });
        const std::optional<QByteArray> bus = firstLine(m_bus, deadline);
        if (!bus)
            return QStringLiteral("dbus-daemon did not start");
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(*bus));
        QProcessEnvironment environment = m_environment;
        environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        environment.insert(QStringLiteral("GTK_A11Y"), QStringLiteral("none"));
        environment.insert(QStringLiteral("CANBERRA_DRIVER"), QStringLiteral("null"));
        // A window manager says it manages the screen with a check window on the root once it is ready.
        const QStringList command = windowManagerCommand(desktop.windowManager);
        m_windowManager.setProcessEnvironment(environment);
        m_windowManager.start(command.constFirst(), command.mid(1));
        if (!waitWhileWindowManagerRuns(deadline, [this] {
                return property(QStringLiteral("root"), "_NET_SUPPORTING_WM_CHECK")
                    .contains(QLatin1String("window id"));
            }))
            return desktop.windowManager + QStringLiteral(" did not start");
        // It may say so before it frames what is mapped: on 2 cores kwin left the game window unframed until the
        // game had placed it by a frame of none. A window it frames shows that it manages new windows.
        if (!windowManagerFrames(deadline))
            return desktop.windowManager + QStringLiteral(" framed no window");
    }

    m_program.setProcessEnvironment(m_environment);
    m_program.setWorkingDirectory(m_programFolder);
    if (launcher.isEmpty())
        m_program.start(copy, {});
    else
        m_program.start(launcher, { copy });
    if (!m_program.waitForStarted(StartTimeoutMs))
        return QStringLiteral("cannot start %1: %2").arg(copy, m_program.errorString());
    return {};
}

// Asks holds every 100 ms until it is true: false when the deadline passes or the window manager ends first.
bool XSession::waitWhileWindowManagerRuns(const QDeadlineTimer &deadline, const std::function<bool()> &holds)
{
    while (!holds()) {
        if (deadline.hasExpired() || m_windowManager.waitForFinished(100))
            return false;
    }
    return true;
}

// Maps a small window of the session's own, waits until the window manager has framed it (its _NET_FRAME_EXTENTS
// are set), and destroys it.
bool XSession::windowManagerFrames(const QDeadlineTimer &deadline)
{
    const XConnection connection(display());
    if (!connection.isValid())
        return false;
    xcb_connection_t *x = connection.get();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const xcb_window_t probe = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 16, 16, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
        screen->root_visual, 0, nullptr);
    if (!connection.succeeds(xcb_map_window_checked(x, probe)))
        return false;
    const bool framed = waitWhileWindowManagerRuns(
        deadline, [&] { return !property(QString::number(probe), "_NET_FRAME_EXTENTS").isEmpty(); });
    connection.succeeds(xcb_destroy_window_checked(x, probe));
    return framed;
}

std::optional<QByteArray> XSession::run(const QString &command, const QStringList &args, int timeoutMs)
{
    QProcess process;
    endWithParent(process);
    process.setProcessEnvironment(m_environment);
    // Error messages go to the test's output, which keeps them out of the returned bytes;
    // screenshot parses those as an image.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(command, args);
    // Also false when the command could not be started; stop then finds nothing running and
    // returns at once.
    if (!process.waitForFinished(timeoutMs)) {
        stop(process);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

std::optional<QString> XSession::xdotool(const QStringList &args, int timeoutMs)
{
    const std::optional<QByteArray> output = run(QStringLiteral("xdotool"), args, timeoutMs);
    if (!output)
        return std::nullopt;
    // The trailing newline goes. An empty string still means success, unlike nullopt.
    return QString::fromLocal8Bit(*output).trimmed();
}

// xdotool's search ends at once with an X error when a window it walks through is destroyed meanwhile, as Wine's
// short-lived windows at start are: the search then begins again, until the time is up.
std::optional<QString> XSession::searchWindows(const QStringList &args, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const QStringList search = QStringList { QStringLiteral("search"), QStringLiteral("--sync") } + args;
    do {
        if (std::optional<QString> found = xdotool(search, int(std::max<qint64>(deadline.remainingTime(), 1))))
            return found;
    } while (!deadline.hasExpired());
    return std::nullopt;
}

QImage XSession::screenshot()
{
    // The image comes through standard output as PPM, so no file is left behind. A failed command
    // gives a null image.
    const std::optional<QByteArray> output = run(QStringLiteral("import"),
        { QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("ppm:-") }, StartTimeoutMs);
    return output ? QImage::fromData(*output, "PPM") : QImage();
}

QString XSession::property(const QString &window, const char *name)
{
    const QStringList target = window == QLatin1String("root") ? QStringList { QStringLiteral("-root") }
                                                               : QStringList { QStringLiteral("-id"), window };
    const std::optional<QByteArray> output
        = run(QStringLiteral("xprop"), target + QStringList { QLatin1String(name) }, StartTimeoutMs);
    const QString text = output ? QString::fromLocal8Bit(*output).trimmed() : QString();
    return text.startsWith(QLatin1String(name) + u'(') ? text : QString();
}

// Read from the server itself: xdotool counts a window manager's frame twice in the place.
QRect XSession::clientRect(const QString &window)
{
    const XConnection connection(display());
    QRect rect;
    const xcb_window_t id = window.toUInt();
    if (connection.isValid()) {
        xcb_get_geometry_reply_t *geometry
            = xcb_get_geometry_reply(connection.get(), xcb_get_geometry(connection.get(), id), nullptr);
        if (geometry) {
            xcb_translate_coordinates_reply_t *origin = xcb_translate_coordinates_reply(
                connection.get(), xcb_translate_coordinates(connection.get(), id, geometry->root, 0, 0), nullptr);
            if (origin)
                rect = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
            std::free(origin);
        }
        std::free(geometry);
    }
    return rect;
}

// _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
QMargins XSession::frameExtents(const QString &window)
{
    const QString text = property(window, "_NET_FRAME_EXTENTS");
    const QStringList values = text.mid(text.indexOf(u'=') + 1).split(u',');
    if (values.size() != 4)
        return {};
    return { values[0].toInt(), values[2].toInt(), values[1].toInt(), values[3].toInt() };
}

int XSession::stackingIndex(const QString &window)
{
    const XConnection connection(display());
    auto tree = [&connection](xcb_window_t of) {
        return xcb_query_tree_reply(connection.get(), xcb_query_tree(connection.get(), of), nullptr);
    };
    int index = -1;
    if (connection.isValid()) {
        // The window's ancestor just below the root, which the window manager's frame is, if there is one.
        xcb_window_t topLevel = window.toUInt();
        xcb_window_t root = XCB_WINDOW_NONE;
        while (xcb_query_tree_reply_t *reply = tree(topLevel)) {
            root = reply->root;
            const xcb_window_t parent = reply->parent;
            std::free(reply);
            if (parent == root || parent == XCB_WINDOW_NONE)
                break;
            topLevel = parent;
        }
        if (xcb_query_tree_reply_t *reply = tree(root)) {
            const xcb_window_t *children = xcb_query_tree_children(reply);
            const int count = xcb_query_tree_children_length(reply);
            for (int i = 0; i < count; ++i) {
                if (children[i] == topLevel)
                    index = i;
            }
            std::free(reply);
        }
    }
    return index;
}

bool XSession::closeWindow(const QString &window)
{
    const XConnection connection(display());
    return connection.isValid()
        && connection.sendProtocol(window.toUInt(), connection.atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME);
}

// The program answers a _NET_WM_PING by sending it back to the root window, in the order of what it reads.
bool XSession::ping(const QString &window)
{
    const XConnection connection(display());
    if (!connection.isValid())
        return false;
    const xcb_window_t id = window.toUInt();
    const xcb_atom_t protocols = connection.atom("WM_PROTOCOLS");
    const xcb_atom_t ping = connection.atom("_NET_WM_PING");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    // Qt sends its answer for StructureNotify, Wine for SubstructureNotify; the window manager has the redirect.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const uint32_t stamp = ++m_pings;
    if (!connection.succeeds(xcb_change_window_attributes_checked(connection.get(), root, XCB_CW_EVENT_MASK, &mask))
        || !connection.sendProtocol(id, ping, stamp, id))
        return false;
    const QDeadlineTimer deadline(StartTimeoutMs);
    pollfd readable { xcb_get_file_descriptor(connection.get()), POLLIN, 0 };
    while (!deadline.hasExpired()) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection.get())) {
            const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
            const bool answer = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->type == protocols
                && message->data.data32[0] == ping && message->data.data32[1] == stamp && message->data.data32[2] == id;
            std::free(event);
            if (answer)
                return true;
        }
        if (!connection.isValid())
            return false;
        poll(&readable, 1, int(deadline.remainingTime()));
    }
    return false;
}

QString XSession::display() const
{
    return m_environment.value(QStringLiteral("DISPLAY"));
}
