// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SongFont.h"

#include <QFontDatabase>
#include <QResource>

// Linux has the Noto Song face.
QStringList SongFont::substitutes()
{
    return { QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC") };
}

// The Noto Song face's printable ASCII, made at build time (tools/subset_song.py) and named "宋体": the
// digits and the English words the game writes draw from it, and only Chinese text opens the whole face, a
// collection of 26 MB whose tables Qt would otherwise read at the first digit. Qt reads it where it lies in the
// program. A machine with SimSun draws everything from SimSun. The face is added before Qt first lists the
// system's fonts: added later, it would have Qt list them all again.
void SongFont::installCompiledInFace()
{
    const QResource latin(QStringLiteral(":/pomelund-fonts/song-latin.otf"));
    const int face = QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char *>(latin.data()), latin.size()));
    if (QFontDatabase::hasFamily(substitutes().constFirst()))
        QFontDatabase::removeApplicationFont(face);
}

// Bold from the Regular face, emboldened as it is drawn: the Noto face's Bold weight is a file of its own, whose
// pages would be mapped beside the Regular's for the few bold captions.
void SongFont::makeBold(QFont &font)
{
    font.setWeight(QFont::Bold);
    font.setStyleName(QStringLiteral("Regular"));
}
