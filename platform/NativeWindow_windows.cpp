// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/NativeWindow.h"

#include <QWindow>
#include <windows.h>

// Qt derives the frame from the window's styles, which is not the frame drawn when another one draws it (Wine's
// own frame, for one): the window's rectangle against its client area's says what it is. Both are in device
// pixels, the frame added unrounded to the client rectangle Qt has in its own pixels.
QRectF NativeWindow::outerGeometry(const QWindow &window)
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
    const QMarginsF frame((origin.x - outer.left) / ratio, (origin.y - outer.top) / ratio,
        (outer.right - origin.x - client.right) / ratio, (outer.bottom - origin.y - client.bottom) / ratio);
    return QRectF(window.geometry()).marginsAdded(frame);
}

bool NativeWindow::canPlaceWindows()
{
    return true;
}

void NativeWindow::setSystemEnabled(QWindow &window, bool enabled)
{
    if (window.handle())
        EnableWindow(reinterpret_cast<HWND>(window.winId()), enabled ? TRUE : FALSE);
}
