// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SongFont.h"

#include <QStringList>

namespace {
const QString SongFamily = QStringLiteral("宋体");

// Windows without SimSun may still have its fixed-width twin or the sans face every Chinese Windows has; Linux
// has the Noto Song face. Under Wine the host's faces count.
QStringList songSubstitutes()
{
#ifdef Q_OS_WIN
    return { QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("Microsoft YaHei"),
        QStringLiteral("Noto Serif CJK SC") };
#else
    return { QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC") };
#endif
}
} // namespace

void installSongFont()
{
    QFont::insertSubstitutions(SongFamily, songSubstitutes());
}

QFont songFont(int pointSize)
{
    QFont font(SongFamily, pointSize, QFont::Bold);
    return font;
}
