// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

class QWidget;

// A title bar with the caption and a close box, no minimize and no maximize button, and on Windows no sizing
// border either, which is what makes Wine and Windows keep the window's size too.
inline constexpr Qt::WindowFlags fixedFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The game's plain windows (the instructions, the leaderboard): a caption and a close box only, a fixed client
// size, a white background and regular 9-point "宋体" for every control without a font of its own. Closing one
// of them alone never ends the program.
void makePlainWindow(QWidget &window, const QString &caption, QSize clientSize);
// Shows a plain window owned by the game window: transient for it on X11, an owned window on Windows, so that
// it stays above it whatever is clicked, and wholly on the screen. Not a child: it keeps its input while the
// game window is disabled.
void showOwnedBy(QWidget &window, QWidget &owner);
// Fills a control's background white, as the plain windows' labels are.
void setWhiteBackground(QWidget &widget);
