// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/NativeWindow.h"

#include <QGuiApplication>
#include <QWindow>

// Qt reads the frame from the window manager's frame extents, and again when they change.
QRect outerGeometry(const QWindow &window)
{
    return window.frameGeometry();
}

bool canPlaceWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
