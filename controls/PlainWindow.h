// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

class QWidget;

// The game's plain windows (the instructions, the leaderboard): a caption and a close box only, a fixed client
// size, a white background and regular 9-point "宋体" for every control without a font of its own. Closing one
// of them alone never ends the program.
void makePlainWindow(QWidget &window, const QString &caption, QSize clientSize);
// Fills a control's background white, as the plain windows' labels are.
void setWhiteBackground(QWidget &widget);
