// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Leaderboard files and tables as the tests build them, and a folder to hold one; no window, no game.
#include "leaderboard/RankTable.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

// A fresh temporary folder that holds the leaderboard file, as sPath names it.
struct LeaderboardFolder
{
    QString sPath() const { return dir.path() + u'/'; }
    QString file() const { return dir.filePath(QStringLiteral("tivro1.tmp")); }
    void put(const QByteArray &bytes) const; // as the file's whole content
    QByteArray bytes() const; // empty when there is no file
    QStringList entries() const; // every name in the folder, sorted

    QTemporaryDir dir;
};

// The scores of the sorted leaderboard, place 1 first.
extern const QList<int> SortedScores;
// Place k + 1 of the sorted leaderboard: "p1,900" .. "p9,100", "p10,50"; lines past the tenth score 10.
QStringList sortedLines(int count = 10);
// ASCII lines as the file holds them, each ended by CR LF; GBK keeps ASCII as it is.
QByteArray crlf(const QStringList &lines);
inline QByteArray sortedFile(int count = 10)
{
    return crlf(sortedLines(count));
}
// A table whose ten places carry name followed by the place's index, from 0, with scores 1000, 990 .. 910.
RankTable tableOf(const QString &name);
// A file of tests/fixtures, in GBK (tests/fixtures/README.md says how each was made).
QByteArray fixture(const QString &name);

// Files and folders as the leaderboard's tests handle them beside the leaderboard file.
void putFile(const QString &path, const QByteArray &bytes); // as the file's whole content
QStringList entriesOf(const QString &folder); // every name in folder, sorted
QByteArray crlf(const QList<QByteArray> &lines); // each line ended by CR LF
// Every slot set to ("old k", 700 + k), so a test can see which slots a reading left alone.
RankTable filledTable();
