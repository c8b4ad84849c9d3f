// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/NativeWindow.h"

#include <QWindow>
#include <windows.h>

// Qt derives the frame from the window's styles, which is not the frame drawn when another one draws it (Wine's
// own frame, for one): the window's rectangle against its client area's says what it is. Both are in device
// pixels, the frame added to the client rectangle Qt has in its own pixels.
QRect NativeWindow::outerGeometry(const QWindow &window)
{
    if (!window.handle())
        return window.frameGeometry();
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    RECT outer {};
    RECT client {};
    POINT origin {};
    if (!GetWindowRect(hwnd, &outer) || !GetClientRect(hwnd, &client) || !ClientToScreen(hwnd, &origin))
        return window.frameGeometry();
    const qreal ratio = window.devicePixelRatio();
    const QMargins frame(qRound((origin.x - outer.left) / ratio), qRound((origin.y - outer.top) / ratio),
        qRound((outer.right - origin.x - client.right) / ratio),
        qRound((outer.bottom - origin.y - client.bottom) / ratio));
    return window.geometry().marginsAdded(frame);
}
