// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The game's captions use the Song face "宋体". It is mapped once to the closest installed Song face, so that
// Chinese text shows on machines that have no SimSun.
void installSongFont();
QFont songFont(int pointSize); // bold
