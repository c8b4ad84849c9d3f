// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SafeFileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>

namespace {
// Shared by the drawing and the matching of names; if it changes, temporaries left behind with the
// old length are no longer found.
constexpr int SuffixLength = 6;

bool isSuffixLetter(QChar c)
{
    // Plain ASCII ranges, because QChar's own letter tests would also accept letters of other
    // scripts, which temporaryFor() never draws.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// entry is name, a dot and a suffix of the letters temporaryFor() draws from.
bool isTemporaryOf(QStringView entry, QStringView name)
{
    // The length is compared first, which keeps at() and last() below within bounds. For
    // "save.dat", 8 characters, an entry must have 15: the name, a dot at index 8 and the suffix
    // from index 9.
    if (entry.size() != name.size() + 1 + SuffixLength || !entry.startsWith(name) || entry.at(name.size()) != u'.')
        return false;
    const QStringView suffix = entry.last(SuffixLength);
    return std::all_of(suffix.begin(), suffix.end(), isSuffixLetter);
}
} // namespace

QString SafeFileNames::temporaryFor(const QString &path)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = path + u'.';
    for (int i = 0; i < SuffixLength; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
    return name;
}

QStringList SafeFileNames::temporariesOf(const QString &path)
{
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    QStringList temporaries;
    // Hidden and system entries are listed too, since a file whose name starts with a dot has
    // temporaries that do so as well. Folders can also appear in the result.
    for (const QString &entry :
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (isTemporaryOf(entry, file.fileName()))
            temporaries << folder.filePath(entry);
    }
    return temporaries;
}
