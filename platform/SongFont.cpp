// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SongFont.h"

namespace {
const QString SongFamily = QStringLiteral("宋体");
}

void SongFont::install()
{
    // Fonts go on asking for SongFamily; this list decides which installed face answers when that
    // one is absent.
    QFont::insertSubstitutions(SongFamily, substitutes());
    installCompiledInFace();
}

QFont SongFont::font(int pointSize)
{
    QFont font(SongFamily, pointSize);
    makeBold(font);
    return font;
}
