// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SongFont.h"

// Windows without SimSun may still have its fixed-width twin or the sans face every Chinese Windows has; under
// Wine the host's faces count.
QStringList SongFont::substitutes()
{
    return { QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("Microsoft YaHei"),
        QStringLiteral("Noto Serif CJK SC") };
}

// Windows has its own Song face.
void SongFont::installCompiledInFace()
{ }

// The system draws the bold of a face that has none, as SimSun has none.
void SongFont::makeBold(QFont &font)
{
    font.setWeight(QFont::Bold);
}
