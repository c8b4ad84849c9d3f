// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/LeaderboardFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Builds leaderboard files and rank tables with known contents for the tests, and reads back what
// a folder holds afterwards. Numbered lines pass through both crlf() overloads to become bytes,
// which put() or putFile() writes to disk. A failed read yields empty bytes, while a failed write
// fails the running test.
void LeaderboardFolder::put(const QByteArray &bytes) const
{
    putFile(file(), bytes);
}

QByteArray LeaderboardFolder::bytes() const
{
    QFile f(file());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList LeaderboardFolder::entries() const
{
    return entriesOf(dir.path());
}

const QList<int> SortedScores = { 900, 800, 700, 600, 500, 400, 300, 200, 100, 50 };

QStringList sortedLines(int count)
{
    QStringList lines;
    for (int k = 0; k < count; ++k)
        lines << QStringLiteral("p%1,%2").arg(k + 1).arg(k < SortedScores.size() ? SortedScores[k] : 10);
    return lines;
}

QByteArray crlf(const QStringList &lines)
{
    QList<QByteArray> bytes;
    // toLatin1() turns a character beyond Latin-1 into a question mark, so other text must come as
    // ready bytes through the other overload.
    for (const QString &line : lines)
        bytes << line.toLatin1();
    return crlf(bytes);
}

RankTable tableOf(const QString &name)
{
    RankTable table;
    for (int k = 0; k < RankTable::Places; ++k) {
        table.aRankName[size_t(k)] = name + QString::number(k);
        table.aRankScore[size_t(k)] = int16_t(1000 - 10 * k);
    }
    return table;
}

QByteArray fixture(const QString &name)
{
    // A name that is not found gives an empty path, so a missing fixture reads like an empty one.
    QFile file(QFINDTESTDATA(QStringLiteral("fixtures/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // These macros return from this helper only: the test is marked failed, yet the caller runs
    // on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QStringList entriesOf(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Plain code-point order replaces QDir's default, which ignores case: "B" comes before "a".
    names.sort();
    return names;
}

QByteArray crlf(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

RankTable filledTable()
{
    RankTable table;
    for (int k = 0; k < RankTable::Slots; ++k) {
        table.aRankName[size_t(k)] = QStringLiteral("old %1").arg(k);
        table.aRankScore[size_t(k)] = int16_t(700 + k);
    }
    return table;
}
