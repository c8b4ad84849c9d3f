// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStringList>

// The game's captions use the Song face "宋体". It is mapped once to the closest installed Song face, so that
// Chinese text shows on machines that have no SimSun.
namespace SongFont {

void install();
QFont font(int pointSize); // bold

// The platform's part (SongFont_posix.cpp, SongFont_windows.cpp): the installed faces that stand in for "宋体",
// best first; what the program brings of that face itself, installed here; and how a bold text is drawn from
// them.
QStringList substitutes();
void installCompiledInFace();
void makeBold(QFont &font);

} // namespace SongFont
