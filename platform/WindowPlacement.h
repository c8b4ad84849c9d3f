// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window's frame goes so that it lies wholly on the screen's available area: where it is, if it fits;
// otherwise moved just enough, and to the area's top-left corner where it is larger than the area.
QPoint placeOnScreen(const QRect &frame, const QRect &available);

// Moves a window so that its frame's top-left corner is at place, with the frame the platform has now.
void moveOuterTo(QWidget &window, QPoint place);

// Moves a shown window, frame included, onto its screen's available area, now and whenever it moves or its
// frame changes; a window that fits is left where the program or the window system put it.
void keepOnScreen(QWidget &window);
