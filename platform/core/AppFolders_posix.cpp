// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/AppFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <pwd.h>
#include <unistd.h>

namespace {

// $HOME, or the home the password database gives the user when HOME is unset or no absolute path.
QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return home;
    const passwd *user = ::getpwuid(::getuid());
    return user && user->pw_dir ? QFile::decodeName(user->pw_dir) : QString();
}

} // namespace

// The freedesktop.org layout: per-user data under $XDG_DATA_HOME, which counts only as an absolute path, else
// under ~/.local/share; an installation under a prefix with share/.
QString AppFolders::perUser()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(data)) {
        const QString home = homeFolder();
        data = QDir::isAbsolutePath(home) ? home + QStringLiteral("/.local/share") : QString();
    }
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("pomelund"));
}

// The installed desktop entry is named by the application id.
bool AppFolders::isInstalled(const QString &programFolder)
{
    const QString entry = QStringLiteral("../share/applications/" POMELUND_APP_ID ".desktop");
    return QFileInfo::exists(QDir(programFolder).filePath(entry));
}
