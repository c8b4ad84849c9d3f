// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QWindow;

// What the platform knows and does of a window that Qt does not.
namespace NativeWindow {

// A window's outer rectangle, frame included, as the platform has it now: on X11 the frame the window manager
// put round it, on Windows the native window's own rectangle, whoever draws the frame. In Qt's pixels, not
// rounded: at a fractional scale a frame drawn in whole device pixels has no whole size in Qt's.
QRectF outerGeometry(const QWindow &window);

// Whether a program may place its windows on the screen: not on Wayland, where the compositor alone does and a
// window's position is not known to its program.
bool canPlaceWindows();

// Enables or disables the native window for the system as well as for Qt: on Windows a disabled owner takes no
// input on its frame, system menu or Alt+F4 and is never activated above the windows it owns. Elsewhere Qt's own
// state is all there is, and this does nothing.
void setSystemEnabled(QWindow &window, bool enabled);

} // namespace NativeWindow
