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

// The Noto Song face's printable ASCII and the characters of the game's own texts, made at build time for the
// program (pomelund_song_face in platform/CMakeLists.txt) and named "宋体": every text the game writes draws
// from it, and only a name typed or read from the leaderboard file opens the whole face, a collection of 26 MB
// whose tables Qt would otherwise read at the first character. Qt reads it where it lies in the program. A
// machine with SimSun draws everything from SimSun. The face is added before Qt first lists the system's fonts:
// added later, it would have Qt list them all again.
void SongFont::installCompiledInFace()
{
    const QResource face(QStringLiteral(":/pomelund-fonts/song.otf"));
    const int added = QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char *>(face.data()), face.size()));
    if (QFontDatabase::hasFamily(substitutes().constFirst()))
        QFontDatabase::removeApplicationFont(added);
}

// Bold from the Regular face, emboldened as it is drawn: the Noto face's Bold weight is a file of its own, whose
// pages would be mapped beside the Regular's for the few bold captions.
void SongFont::makeBold(QFont &font)
{
    font.setWeight(QFont::Bold);
    font.setStyleName(QStringLiteral("Regular"));
}
