#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The leaderboard in memory and in its file. The file holds ten lines "name,score", best first, in GBK, each
// ended by CR LF; slot k of the table holds line k + 1. A reading changes only the slots its lines fill, so the
// table must live as long as the program.
class RankTable
{
public:
    static constexpr int Slots = 11; // the ten places, and slot 10 for an eleventh line, never shown or written
    static constexpr int Places = 10;

    enum class Reading {
        Read, // the file's lines are in the table
        Missing, // there is no file yet
        Unreadable, // the file exists but could not be read: the table is unchanged and the file must be kept
    };

    // The folder that holds the leaderboard: sPath when that is a folder the program may write and not the
    // folder programs are installed in, else userDataFolder, created if need be (an installed program keeps
    // its scores per user, and never among the system's programs, even when run by root). Ends with a
    // separator.
    static QString folderFor(const QString &sPath, const QString &userDataFolder, const QString &installFolder);
    // folder + "tivro" + grd + ".tmp"; folder ends with a separator.
    static QString filePath(const QString &folder, int16_t grd);
    // Whether a name comes back unchanged from a writing and a reading: no ASCII ",", no control characters,
    // nothing GBK cannot encode. The empty name passes; it is refused at confirmation, not here.
    static bool canHoldName(const QString &name);

    // Reads up to eleven lines, LF or CR LF, into slots 0..10. A line sets the name to what precedes its first
    // comma, if it has one, and the score to what follows (the whole line without a comma) if that is a
    // decimal integer with an optional sign within -32768..32767. A line that is not GBK sets nothing. Every
    // line uses up its slot.
    Reading readFile(const QString &sRankFile);
    // The smallest of slots 0..9 whose score is strictly below fcount, or -1.
    int16_t rank(int32_t fcount) const;
    // Sets the ten places to "0" and 0, and writes them as the file; false when the file could not be written.
    bool createFile(const QString &sRankFile);
    // Writes the ten places with (name, fcount) put in at slot nRank (0..9) and the former tenth dropped; the
    // table is not changed. The file is replaced in one step, so on failure (false) the old file is whole.
    // A name canHoldName() refuses is not written.
    bool writeFile(const QString &sRankFile, const QString &name, int32_t fcount, int16_t nRank) const;

    std::array<QString, Slots> aRankName {};
    std::array<int16_t, Slots> aRankScore {};

private:
    void readLine(int k, QStringView line);
};
