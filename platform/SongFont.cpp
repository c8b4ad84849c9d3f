#include "platform/SongFont.h"

#include <QStringList>

namespace {
const QString SongFamily = QStringLiteral("宋体");
}

void installSongFont()
{
    QFont::insertSubstitutions(
        SongFamily, QStringList { QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC") });
}

QFont songFont(int pointSize)
{
    QFont font(SongFamily, pointSize, QFont::Bold);
    return font;
}
