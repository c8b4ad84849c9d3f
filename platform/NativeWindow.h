// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QWindow;

// What the platform knows of a window that Qt does not say.
namespace NativeWindow {

// A window's outer rectangle, frame included, as the platform has it now: on X11 the frame the window manager
// put round it, on Windows the native window's own rectangle, whoever draws the frame.
QRect outerGeometry(const QWindow &window);

} // namespace NativeWindow
