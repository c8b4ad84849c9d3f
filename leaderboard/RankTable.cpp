#include "leaderboard/RankTable.h"

#include "leaderboard/GbkCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <optional>

namespace {

// A decimal integer with an optional sign, no blanks, within the 16-bit range.
std::optional<int16_t> scoreFrom(QStringView text)
{
    const QStringView digits = text.startsWith(u'-') || text.startsWith(u'+') ? text.mid(1) : text;
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const short value = text.toShort(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString line(const QString &name, int32_t score)
{
    return name + u',' + QString::number(score) + QStringLiteral("\r\n");
}

bool save(const QString &path, const QString &text)
{
    const std::optional<QByteArray> bytes = GbkCodec::encode(text);
    if (!bytes)
        return false;
    // The temporary file replaces the old one only once it has been written in full. Unbuffered, so that a short
    // write (a full disk) shows in write()'s count: the flush inside commit() lets it pass (Qt 6.4), and a cut-off
    // file would replace the leaderboard.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(*bytes) == bytes->size()
        && file.commit();
}

} // namespace

QString RankTable::folderFor(const QString &sPath, const QString &userDataFolder, const QString &installFolder)
{
    const QFileInfo program(sPath);
    const bool installed = program.canonicalFilePath() == QFileInfo(installFolder).canonicalFilePath();
    if ((program.isDir() && program.isWritable() && !installed) || userDataFolder.isEmpty())
        return sPath;
    QDir().mkpath(userDataFolder);
    return QDir::cleanPath(userDataFolder) + u'/';
}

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
    // 1.
    QFile file(sRankFile);
    if (!file.exists())
        return Reading::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return Reading::Unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Reading::Unreadable;
    // 2. GBK never uses the bytes of LF or CR inside a character, so the lines can be cut before decoding.
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast(); // the end of the last line, or an empty file
    for (int k = 0; k < std::min<int>(int(lines.size()), Slots); ++k) {
        QByteArrayView bytesOfLine(lines[k]);
        if (bytesOfLine.endsWith('\r'))
            bytesOfLine.chop(1);
        if (const std::optional<QString> text = GbkCodec::decode(bytesOfLine))
            readLine(k, *text);
    }
    return Reading::Read;
}

void RankTable::readLine(int k, QStringView line)
{
    const qsizetype p = line.indexOf(u',');
    if (p >= 0)
        aRankName[size_t(k)] = line.left(p).toString();
    if (const std::optional<int16_t> score = scoreFrom(p >= 0 ? line.mid(p + 1) : line))
        aRankScore[size_t(k)] = *score;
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
    QString text;
    for (size_t k = 0; k < Places; ++k) {
        aRankName[k] = QStringLiteral("0");
        aRankScore[k] = 0;
        text += line(aRankName[k], aRankScore[k]);
    }
    return save(sRankFile, text);
}

bool RankTable::writeFile(const QString &sRankFile, const QString &name, int32_t fcount, int16_t nRank) const
{
    Q_ASSERT(nRank >= 0 && nRank < Places);
    if (!canHoldName(name))
        return false;
    QString text;
    for (int k = 0; k < nRank; ++k)
        text += line(aRankName[size_t(k)], aRankScore[size_t(k)]);
    text += line(name, fcount);
    for (int k = nRank; k < Places - 1; ++k)
        text += line(aRankName[size_t(k)], aRankScore[size_t(k)]);
    return save(sRankFile, text);
}
