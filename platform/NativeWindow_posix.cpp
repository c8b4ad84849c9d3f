// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/NativeWindow.h"

#include <QWindow>

// Qt reads the frame from the window manager's frame extents, and again when they change.
QRect NativeWindow::outerGeometry(const QWindow &window)
{
    return window.frameGeometry();
}
