// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

// How the desktop round the program looks: a window manager or none, Qt's scale factor.
struct Desktop
{
    QString windowManager; // one of XSession::windowManagers(), started by the session; empty for none
    double scale = 1; // Qt's scale factor for the program
};

// An X server of the test's own (Xvfb, with a window manager of a desktop or none) and one program on it, driven
// with xdotool and seen through ImageMagick's import. The program runs from a copy in a temporary folder, with a
// temporary home and runtime folder, so nothing of the user's or the build tree's is touched. Every process ends
// with the session, and also when the test process is killed.
class XSession
{
public:
    // The window managers the session can start: openbox, and those of Xfce, KDE and GNOME on X11.
    static QStringList windowManagers();
    // The commands of the packages xvfb, xdotool, imagemagick and x11-utils, and for a window manager its own
    // and D-Bus's, that are not on PATH.
    static QStringList missingTools(const Desktop &desktop);

    XSession();
    ~XSession();

    // Starts Xvfb and, once it accepts clients, a copy of program. Empty on success, otherwise what went wrong.
    // With a launcher (wine64 for a Windows program) the program is started through it, copied with its whole
    // folder, the libraries beside it, and gets the test's WINE* variables.
    QString start(const QString &program, const QString &launcher, const Desktop &desktop);

    qint64 programId() const { return m_program.processId(); }
    bool programRuns() const { return m_program.state() == QProcess::Running; }
    QString programFolder() const { return m_programFolder; } // where the copy runs from, and keeps its scores

    // Asks a window to close as its close box does, with WM_DELETE_WINDOW; there is no window manager to do it.
    // True once the server has taken the message for the program.
    bool closeWindow(const QString &window);
    // Sends the window's program a _NET_WM_PING and waits for its answer: true once the program has read every
    // message sent to it before.
    bool ping(const QString &window);
    // Runs xdotool with args for at most timeoutMs: its output, trimmed, or nothing when it failed or timed out.
    std::optional<QString> xdotool(const QStringList &args, int timeoutMs = 10000);
    // Waits at most timeoutMs for a window that xdotool's search with args finds: the ids it found, one a line.
    std::optional<QString> searchWindows(const QStringList &args, int timeoutMs);
    // The whole screen, or a null image when import failed.
    QImage screenshot();
    // A window's property as xprop prints it, "" when it has none.
    QString property(const QString &window, const char *name);
    // Where a window lies on the screen, the part its program draws, and the window manager's frame round it.
    QRect clientRect(const QString &window);
    QMargins frameExtents(const QString &window);
    // The place of the window's top-level ancestor in the stacking order, bottom first; -1 when it is not found.
    int stackingIndex(const QString &window);

private:
    std::optional<QByteArray> run(const QString &command, const QStringList &args, int timeoutMs);
    QString display() const;
    bool waitWhileWindowManagerRuns(const QDeadlineTimer &deadline, const std::function<bool()> &holds);
    bool windowManagerFrames(const QDeadlineTimer &deadline);

    QTemporaryDir m_folder;
    QString m_programFolder;
    QProcessEnvironment m_environment;
    QProcess m_server;
    QProcess m_bus;
    QProcess m_windowManager;
    QProcess m_program;
    quint32 m_pings = 0; // tells the answer to each ping from any other
};
