// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// Where a window's frame goes so that it lies wholly on the screen's available area: where it is, if it fits;
// otherwise moved just enough, and to the area's top-left corner where it is larger than the area.
QPoint placeOnScreen(const QRect &frame, const QRect &available);

// Moves a window so that its frame's top-left corner is at place, with the frame the platform has now.
void moveOuterTo(QWidget &window, QPoint place);

// Moves a shown window, frame included, onto its screen's available area, now and whenever it moves or is
// exposed, which is where a window manager's placement and framing arrive; a window that fits is left where the
// program or the window system put it. With an outer size, the client area is first fitted so that the frame
// measured at that moment has that size; with a place, the frame is put there once, when it is first known.
// A frame that covers part of a pixel, as at a fractional scale, counts as covering all of it. Where the platform
// does not let a program place its windows (Wayland), only the size is fitted.
void keepOnScreen(QWidget &window, QSize outerSize = QSize(), std::optional<QPoint> place = std::nullopt);
