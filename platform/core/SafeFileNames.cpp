// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/SafeFileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>

namespace {

// Both functions below build on these two: after a change to either, temporaries left under the
// old names are no longer found.
constexpr int RandomLength = 6;
constexpr QLatin1String Marker(".pomelund-tmp");

QString prefixOf(const QFileInfo &file)
{
    return u'.' + file.fileName() + u'.';
}

// ASCII only, to match the alphabet in temporaryFor(); QChar's own test would let in letters of
// other scripts.
bool isLetterOrDigit(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

} // namespace

QString SafeFileNames::temporaryFor(const QString &path)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QFileInfo file(path);
    QString name = prefixOf(file);
    // The array's size counts its closing null, so one is taken off: 62 characters, indexes 0 to
    // 61.
    for (int i = 0; i < RandomLength; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
    return file.dir().filePath(name + Marker);
}

QStringList SafeFileNames::temporariesOf(const QString &path)
{
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    const QString prefix = prefixOf(file);
    QStringList temporaries;
    for (const QString &entry :
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // The exact length comes first: it keeps prefix and marker from overlapping and sliced()
        // within range. For "a.txt" it is 7 + 6 + 13 = 26.
        if (entry.size() != prefix.size() + RandomLength + Marker.size() || !entry.startsWith(prefix)
            || !entry.endsWith(Marker))
            continue;
        const QStringView random = QStringView(entry).sliced(prefix.size(), RandomLength);
        if (std::all_of(random.begin(), random.end(), isLetterOrDigit))
            temporaries << folder.filePath(entry);
    }
    return temporaries;
}
