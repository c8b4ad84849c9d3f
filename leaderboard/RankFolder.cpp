#include "leaderboard/RankFolder.h"

#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString RankFolder::perUser()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("pomelund"));
}

// The installed desktop entry is named by the application id of packaging/CMakeLists.txt.
bool RankFolder::isInstalled(const QString &programFolder)
{
    return QFileInfo::exists(
        QDir(programFolder).filePath(QStringLiteral("../share/applications/io.github.pomelund.Pomelund.desktop")));
}

QString RankFolder::choose(const QString &programFolder, const QString &perUser)
{
    const QFileInfo program(programFolder);
    const bool usable = program.isDir() && program.isWritable() && SafeFile::isOwnFolder(programFolder);
    if ((usable && !isInstalled(programFolder)) || perUser.isEmpty())
        return programFolder;
    QDir().mkpath(perUser);
    return QDir::cleanPath(perUser);
}
