// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SongFont.h"

// Linux has the Noto Song face.
QStringList SongFont::substitutes()
{
    return { QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC") };
}

// Bold from the Regular face, emboldened as it is drawn: the Noto face's Bold weight is a file of its own, whose
// pages would be mapped beside the Regular's for the few bold captions.
void SongFont::makeBold(QFont &font)
{
    font.setWeight(QFont::Bold);
    font.setStyleName(QStringLiteral("Regular"));
}
