// Feeds arbitrary bytes to the leaderboard reading and ranking, then writes a new entry and reads it back:
// nothing may crash, the rank stays in range, and what is written reads back as it was meant.
#include "leaderboard/RankTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tivro1.tmp"));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    RankTable table;
    require(table.readFile(path) == RankTable::Reading::Read);
    const int32_t fcount = size > 0 ? int32_t(data[0]) * 131 - 16000 : 0;
    const int16_t nRank = table.rank(fcount);
    require(nRank >= -1 && nRank < RankTable::Places);
    if (nRank < 0)
        return 0;

    const QString name = QStringLiteral("小明 Ming");
    require(table.writeFile(path, name, fcount, nRank));
    RankTable back;
    require(back.readFile(path) == RankTable::Reading::Read);
    for (int k = 0; k < RankTable::Places; ++k) {
        const int from = k < nRank ? k : k - 1; // the slot each written line came from
        const QString expectedName = k == nRank ? name : table.aRankName[size_t(from)];
        const int32_t expectedScore = k == nRank ? fcount : table.aRankScore[size_t(from)];
        require(back.aRankName[size_t(k)] == expectedName);
        require(back.aRankScore[size_t(k)] == expectedScore);
    }
    return 0;
}
