// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The leaderboard in memory and in its file. The file holds ten lines "name,score", best first, in GBK, each
// ended by CR LF; slot k of the table holds line k + 1. A reading changes only the slots its lines fill, so the
// table must live as long as the program. Every failure to read, create or save the file is said on standard
// error with its reason, one line each (lcLeaderboard); a lock another game holds is no failure.
class RankTable
{
public:
    static constexpr int Slots = 11; // the ten places, and slot 10 for an eleventh line, never shown or written
    static constexpr int Places = 10;
    static constexpr int LastPlace = Places - 1;
    // The largest file read or written. Ten names of the longest the name entry takes (32767 characters, at most
    // two bytes each in GBK) fit with room to spare; a larger file is no leaderboard of ours and is left alone.
    static constexpr qsizetype MaxFileBytes = 1 << 20;

    enum class Reading {
        Read, // the file's lines are in the table
        Missing, // there is no file yet
        // Something is there, but no regular file that could be read in full (a link, a FIFO, a device, a folder,
        // a file too large): the table is unchanged, and the file is kept and never written.
        Unreadable,
    };

    enum class Saving {
        Saved,
        NoPlace, // the score earns no place in the file as it is now: nothing was written
        Busy, // another game is saving: nothing was done, and trying again later may succeed
        Failed, // the file could not be locked, read or written: it is as it was
    };

    // folder + "tivro" + grd + ".tmp"; folder ends with a separator.
    static QString filePath(const QString &folder, int16_t grd);
    // Whether a name comes back unchanged from a writing and a reading: no ASCII ",", no control characters,
    // nothing GBK cannot encode. The empty name passes; it is refused at confirmation, not here.
    static bool canHoldName(const QString &name);

    // Reads up to eleven lines, ended by CR, LF, CR LF or LF CR, into slots 0..10. A line sets the name to what
    // precedes its first comma, if it has one, and the score to what follows (the whole line without a comma) if that
    // is a decimal integer with an optional sign within -32768..32767, else to 0. A line whose name is not GBK or whose
    // score cannot be read is kept as bytes and written back as it was; a name not GBK shows as empty. Every line uses
    // up its slot.
    Reading readFile(const QString &sRankFile);
    // The smallest of slots 0..9 whose score is strictly below fcount, or -1.
    int16_t rank(int32_t fcount) const;
    // Sets the ten places to "0" and 0 and writes them as the file, unless a file has appeared since the reading;
    // false when no file could be put there, also while another game holds the lock, which is never waited for.
    bool createFile(const QString &sRankFile);
    // Writes the ten places with (name, fcount) put in at slot nRank (0..9) and the former tenth dropped; a line
    // kept as bytes is written back byte for byte. The table is not changed. The file is replaced in one step,
    // so on failure (false) the old file is whole. A name canHoldName() refuses is not written.
    bool writeFile(const QString &sRankFile, const QString &name, int32_t fcount, int16_t nRank) const;
    // Saves a confirmed name while the leaderboard is locked against other games: reads the file again and writes
    // the entry in at the place fcount earns in the file as it is now. While the file is as this table's last
    // reading or creation left it, the entry takes nRank (0..9), the place offered. A saved entry leaves the table
    // as it was; when the entry earns no place any more, the table holds the file as it is now. Busy at once,
    // without waiting, while another game holds the lock.
    Saving saveEntry(const QString &sRankFile, const QString &name, int32_t fcount, int16_t nRank);

    std::array<QString, Slots> aRankName {};
    std::array<int16_t, Slots> aRankScore {};

    // The line slot k is written as, CR LF included; none when its name cannot be encoded.
    std::optional<QByteArray> lineOf(size_t k) const;

private:
    void readLine(size_t k, QByteArrayView line);

    // The bytes of a line kept as it was read, without its line end; none for a slot the table itself can write.
    std::array<std::optional<QByteArray>, Slots> m_keptLine {};
    // The file as the last reading found it or the creation wrote it; none when there was no file to read.
    std::optional<QByteArray> m_fileAsLeft;
};
