// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leaderboard/RankFolder.h"

#include "leaderboard/LeaderboardLog.h"
#include "platform/core/AppFolders.h"
#include "platform/core/SafeFile.h"

#include <QDir>
#include <QFileInfo>

QString RankFolder::choose(const QString &programFolder, const QString &perUser)
{
    const QFileInfo program(programFolder);
    const bool usable = program.isDir() && program.isWritable() && SafeFile::isOwnFolder(programFolder);
    if ((usable && !AppFolders::isInstalled(programFolder)) || perUser.isEmpty())
        return programFolder;
    // Said once, at the start: every save then fails with 保存失败 in the window.
    if (!QDir().mkpath(perUser))
        qCWarning(
            lcLeaderboard, "cannot create the leaderboard's folder %s", qPrintable(QDir::toNativeSeparators(perUser)));
    return QDir::cleanPath(perUser);
}
