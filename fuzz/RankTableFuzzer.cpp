// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the leaderboard reading and ranking, writes a new entry and reads it back, and
// confirms a name into a file that another game has changed since the reading: nothing may crash, the rank
// stays in range, and what is written reads back as it was meant.
#include "leaderboard/RankTable.h"
#include "platform/core/GbkCodec.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void put(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    require(file.write(bytes.data(), bytes.size()) == bytes.size());
}

// The file holds table's lines, each as the table writes it, with (name, fcount) put in at nRank and the former
// tenth dropped, and reads back.
void requireWritten(const QString &path, const RankTable &table, const QString &name, int32_t fcount, int nRank)
{
    QByteArray expected;
    for (int k = 0; k < RankTable::Places; ++k) {
        const std::optional<QByteArray> line = k == nRank
            ? GbkCodec::encode(name + u',' + QString::number(fcount) + QStringLiteral("\r\n"))
            : table.lineOf(size_t(k < nRank ? k : k - 1));
        require(line.has_value());
        expected += *line;
    }
    QFile file(path);
    require(file.open(QIODevice::ReadOnly) && file.readAll() == expected);
    RankTable back;
    require(back.readFile(path) == RankTable::Reading::Read);
    require(back.aRankName[size_t(nRank)] == name && back.aRankScore[size_t(nRank)] == fcount);
}

} // namespace

// The first byte sets the score; the second, where the rest is cut into the file as the window's opening read
// it and the file as another game left it by the confirmation (the same file when the cut is at 0).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tivro1.tmp"));
    const QByteArrayView input(data, qsizetype(size));
    const int32_t fcount = size > 0 ? int32_t(data[0]) * 131 - 16000 : 0;
    const QByteArrayView rest = input.sliced(std::min<qsizetype>(input.size(), 2));
    const qsizetype cut = size > 1 ? std::min<qsizetype>(data[1] * 4, rest.size()) : 0;
    const QByteArrayView opened = cut > 0 ? rest.first(cut) : rest;
    const QByteArrayView now = cut > 0 ? rest.sliced(cut) : rest;
    const QString name = QStringLiteral("小明 Ming");

    put(path, opened);
    RankTable table;
    require(table.readFile(path) == RankTable::Reading::Read);
    const int16_t nRank = table.rank(fcount);
    require(nRank >= -1 && nRank < RankTable::Places);
    if (nRank < 0)
        return 0;
    require(table.writeFile(path, name, fcount, nRank));
    requireWritten(path, table, name, fcount, nRank);

    // The confirmation ranks against the file as it is now, or keeps nRank while it is as the opening read it.
    put(path, opened);
    require(table.readFile(path) == RankTable::Reading::Read);
    put(path, now);
    RankTable expected = table;
    require(expected.readFile(path) == RankTable::Reading::Read);
    const int16_t place = now == opened ? nRank : expected.rank(fcount);
    const RankTable::Saving saving = table.saveEntry(path, name, fcount, nRank);
    if (place < 0) {
        require(saving == RankTable::Saving::NoPlace);
        QFile file(path);
        require(file.open(QIODevice::ReadOnly) && file.readAll() == now);
        return 0;
    }
    require(saving == RankTable::Saving::Saved);
    requireWritten(path, expected, name, fcount, place);
    return 0;
}
