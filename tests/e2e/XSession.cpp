// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/XSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>
#include <xcb/xcb.h>

namespace {

constexpr int StartTimeoutMs = 20000;
constexpr int StopTimeoutMs = 5000;

// A child left behind by a killed test would keep its display, its window or its polling loop for ever.
void endWithParent(QProcess &process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QFileInfo &entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(StopTimeoutMs)) {
        process.kill();
        process.waitForFinished(StopTimeoutMs);
    }
}

} // namespace

QStringList XSession::missingTools(const Desktop &desktop)
{
    QStringList commands { QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("import"),
        QStringLiteral("xprop") };
    if (desktop.windowManager)
        commands << QStringLiteral("openbox");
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
    endWithParent(m_windowManager);
    endWithParent(m_program);
    // Xvfb's and the program's messages go to the test's output, where CTest shows them on failure.
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
}

XSession::~XSession()
{
    stop(m_program);
    stop(m_windowManager);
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
    QByteArray display;
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!display.contains('\n')) {
        if (!m_server.waitForReadyRead(int(deadline.remainingTime())))
            return QStringLiteral("Xvfb did not start");
        display += m_server.readAllStandardOutput();
    }

    m_environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    m_environment.insert(QStringLiteral("HOME"), home);
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    m_environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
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

    if (desktop.windowManager) {
        // openbox says it manages the screen with a check window on the root once it is ready.
        m_windowManager.setProcessEnvironment(m_environment);
        m_windowManager.start(QStringLiteral("openbox"), { QStringLiteral("--sm-disable") });
        while (!property(QStringLiteral("root"), "_NET_SUPPORTING_WM_CHECK").contains(QLatin1String("window id"))) {
            if (deadline.hasExpired() || m_windowManager.waitForFinished(100))
                return QStringLiteral("openbox did not start");
        }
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

std::optional<QByteArray> XSession::run(const QString &command, const QStringList &args, int timeoutMs)
{
    QProcess process;
    endWithParent(process);
    process.setProcessEnvironment(m_environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(command, args);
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
    return QString::fromLocal8Bit(*output).trimmed();
}

QImage XSession::screenshot()
{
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
    xcb_connection_t *connection = xcb_connect(qPrintable(m_environment.value(QStringLiteral("DISPLAY"))), nullptr);
    QRect rect;
    const xcb_window_t id = window.toUInt();
    if (!xcb_connection_has_error(connection)) {
        xcb_get_geometry_reply_t *geometry
            = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
        if (geometry) {
            xcb_translate_coordinates_reply_t *origin = xcb_translate_coordinates_reply(
                connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr);
            if (origin)
                rect = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
            std::free(origin);
        }
        std::free(geometry);
    }
    xcb_disconnect(connection);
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
    xcb_connection_t *connection = xcb_connect(qPrintable(m_environment.value(QStringLiteral("DISPLAY"))), nullptr);
    auto tree = [connection](xcb_window_t of) {
        return xcb_query_tree_reply(connection, xcb_query_tree(connection, of), nullptr);
    };
    int index = -1;
    if (!xcb_connection_has_error(connection)) {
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
    xcb_disconnect(connection);
    return index;
}

bool XSession::closeWindow(const QString &window)
{
    xcb_connection_t *connection = xcb_connect(qPrintable(m_environment.value(QStringLiteral("DISPLAY"))), nullptr);
    auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    };
    bool sent = false;
    if (!xcb_connection_has_error(connection)) {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window.toUInt();
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
        sent = xcb_flush(connection) > 0;
    }
    xcb_disconnect(connection);
    return sent;
}
