// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SafeFileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {
constexpr int SuffixLength = 6;
}

// Only draws a name and does not look whether it is taken, so the caller must create the file in a
// way that fails on an existing one.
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
    // The file name is escaped so that its dots match only dots, and the anchors refuse longer
    // names: for "a.txt", "a.txt.Ab12Cd" matches but "a.txt.Ab12Cd7" does not.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{%1}").arg(SuffixLength)));
    QStringList temporaries;
    for (const QString &entry :
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (pattern.match(entry).hasMatch())
            temporaries << folder.filePath(entry);
    }
    return temporaries;
}
