// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leaderboard/RankTable.h"

#include "leaderboard/LeaderboardLog.h"
#include "platform/core/GbkCodec.h"
#include "platform/core/SafeFile.h"

#include <QDir>
#include <algorithm>

namespace {

using namespace std::chrono_literals;

// A temporary file older than this belongs to no save still running: saves are made under the lock.
constexpr auto StaleTemporary = 60s;

// A decimal integer with an optional sign, no blanks, within the 16-bit range.
std::optional<int16_t> scoreFrom(QByteArrayView text)
{
    const QByteArrayView digits = text.startsWith('-') || text.startsWith('+') ? text.sliced(1) : text;
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool ok = false;
    const short value = text.toShort(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// The text of bytes, when they are GBK that converts back to the very same bytes.
std::optional<QString> exactText(QByteArrayView bytes)
{
    std::optional<QString> text = GbkCodec::decode(bytes);
    if (!text || GbkCodec::encode(*text) != bytes)
        return std::nullopt;
    return text;
}

std::optional<QByteArray> encodedLine(const QString &name, int32_t score)
{
    return GbkCodec::encode(name + u',' + QString::number(score) + QStringLiteral("\r\n"));
}

// The lock file stays beside the leaderboard; what is locked is the open file, not its name.
QString lockPath(const QString &sRankFile)
{
    return sRankFile + QStringLiteral(".lock");
}

// One line on standard error: what could not be done to which file, and why.
void sayWhy(const char *what, const QString &file, const QString &why)
{
    qCWarning(lcLeaderboard, "cannot %s %s: %s", what, qPrintable(QDir::toNativeSeparators(file)), qPrintable(why));
}

// Whether the lock is held; when it is not, and not because another game holds it, why is said.
bool isHeldOrSaid(const SafeFile::Lock &lock, const QString &sRankFile)
{
    if (!lock.isHeld() && !lock.isBusy())
        sayWhy("lock", lockPath(sRankFile), lock.error().toString());
    return lock.isHeld();
}

// The name cannot be written so that it reads back the same.
const QString NameNotWritable = QStringLiteral("the name holds a comma, a control character or what GBK lacks");

} // namespace

QString RankTable::filePath(const QString &folder, int16_t grd)
{
    return folder + QStringLiteral("tivro") + QString::number(grd) + QStringLiteral(".tmp");
}

bool RankTable::canHoldName(const QString &name)
{
    const bool plain = std::none_of(
        name.begin(), name.end(), [](QChar c) { return c == u',' || c.category() == QChar::Other_Control; });
    const std::optional<QByteArray> bytes = GbkCodec::encode(name);
    return plain && bytes && GbkCodec::decode(*bytes) == name;
}

RankTable::Reading RankTable::readFile(const QString &sRankFile)
{
    const SafeFile::Contents file = SafeFile::read(sRankFile, MaxFileBytes);
    m_fileAsLeft.reset();
    if (file.status == SafeFile::Status::Missing)
        return Reading::Missing;
    if (file.status == SafeFile::Status::Unreadable) {
        sayWhy("read", sRankFile, file.error.toString() + QStringLiteral("; it is kept as it is"));
        return Reading::Unreadable;
    }
    m_fileAsLeft = file.bytes;
    // CR, LF, CR LF and LF CR each end a line. GBK never uses the bytes of CR, LF or the comma inside a character, so
    // the lines and their fields are cut before decoding. Lines after the eleventh are dropped.
    const QByteArrayView bytes(file.bytes);
    qsizetype start = 0;
    for (size_t k = 0; k < Slots && start < bytes.size(); ++k) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        readLine(k, bytes.sliced(start, end - start));
        // CR LF and LF CR are one line end each, not two with an empty line between.
        const bool pair = end + 1 < bytes.size() && bytes[end] != bytes[end + 1]
            && (bytes[end + 1] == '\r' || bytes[end + 1] == '\n');
        start = end + (pair ? 2 : 1);
    }
    return Reading::Read;
}

void RankTable::readLine(size_t k, QByteArrayView line)
{
    const qsizetype p = line.indexOf(',');
    const std::optional<int16_t> score = scoreFrom(p >= 0 ? line.sliced(p + 1) : line);
    const std::optional<QString> name = exactText(p >= 0 ? line.first(p) : line);
    if (!name)
        aRankName[k].clear();
    else if (p >= 0)
        aRankName[k] = *name;
    // A score that cannot be read ranks as 0, never as what the slot held from another file.
    aRankScore[k] = score.value_or(0);
    // What the table could not write back as it was is kept as it was.
    if (name && score)
        m_keptLine[k].reset();
    else
        m_keptLine[k] = line.toByteArray();
}

int16_t RankTable::rank(int32_t fcount) const
{
    int16_t nRank = -1;
    for (int k = Places - 1; k >= 0; --k) {
        if (fcount > aRankScore[size_t(k)])
            nRank = int16_t(k);
    }
    return nRank;
}

bool RankTable::createFile(const QString &sRankFile)
{
    QByteArray bytes;
    for (size_t k = 0; k < Places; ++k) {
        aRankName[k] = QStringLiteral("0");
        aRankScore[k] = 0;
        m_keptLine[k].reset();
        bytes += *lineOf(k);
    }
    m_fileAsLeft.reset();
    // Another game that holds the lock is saving, so the file is there or about to be: game over never waits.
    const SafeFile::Lock lock(lockPath(sRankFile));
    if (!isHeldOrSaid(lock, sRankFile))
        return false;
    SafeFile::removeStaleTemporaries(sRankFile, StaleTemporary);
    // A file another game put there since the reading is kept.
    SafeFile::Error error;
    if (SafeFile::read(sRankFile, MaxFileBytes).status == SafeFile::Status::Missing
        && !SafeFile::replace(sRankFile, bytes, &error)) {
        sayWhy("create", sRankFile, error.toString());
        return false;
    }
    m_fileAsLeft = bytes;
    return true;
}

std::optional<QByteArray> RankTable::lineOf(size_t k) const
{
    if (m_keptLine[k])
        return *m_keptLine[k] + "\r\n";
    return encodedLine(aRankName[k], aRankScore[k]);
}

bool RankTable::writeFile(const QString &sRankFile, const QString &name, int32_t fcount, int16_t nRank) const
{
    Q_ASSERT(nRank >= 0 && nRank < Places);
    if (!canHoldName(name)) {
        sayWhy("save", sRankFile, NameNotWritable);
        return false;
    }
    QByteArray bytes;
    for (int place = 0; place < Places; ++place) {
        const std::optional<QByteArray> line
            = place == nRank ? encodedLine(name, fcount) : lineOf(size_t(place < nRank ? place : place - 1));
        if (!line) {
            sayWhy("save", sRankFile, QStringLiteral("a name of the table cannot be written in GBK"));
            return false;
        }
        bytes += *line;
    }
    // A file too large to be read back would end the leaderboard.
    SafeFile::Error error { SafeFile::Error::TooLarge };
    if (bytes.size() <= MaxFileBytes && SafeFile::replace(sRankFile, bytes, &error))
        return true;
    sayWhy("save", sRankFile, error.toString());
    return false;
}

RankTable::Saving RankTable::saveEntry(const QString &sRankFile, const QString &name, int32_t fcount, int16_t nRank)
{
    Q_ASSERT(nRank >= 0 && nRank < Places);
    if (!canHoldName(name)) {
        sayWhy("save", sRankFile, NameNotWritable);
        return Saving::Failed;
    }
    const SafeFile::Lock lock(lockPath(sRankFile));
    if (!isHeldOrSaid(lock, sRankFile))
        return lock.isBusy() ? Saving::Busy : Saving::Failed;
    SafeFile::removeStaleTemporaries(sRankFile, StaleTemporary);
    // Read into a copy, so that slots the file does not fill keep what this table holds, as at any reading.
    RankTable now = *this;
    if (now.readFile(sRankFile) == Reading::Unreadable)
        return Saving::Failed;
    const int16_t place = now.m_fileAsLeft == m_fileAsLeft ? nRank : now.rank(fcount);
    if (place < 0) {
        *this = std::move(now);
        return Saving::NoPlace;
    }
    return now.writeFile(sRankFile, name, fcount, place) ? Saving::Saved : Saving::Failed;
}
