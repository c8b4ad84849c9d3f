// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/AppFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <shlobj.h>

// Windows: per-user data in the roaming application data (%APPDATA%), and the installer records the folder it
// installed to in the registry, for the user or for all users; an unpacked zip has no such record.
QString AppFolders::perUser()
{
    PWSTR path = nullptr;
    QString folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path) == S_OK)
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("pomelund"));
}

bool AppFolders::isInstalled(const QString &programFolder)
{
    const QString program = QFileInfo(programFolder).canonicalFilePath();
    for (const QString &key : { QStringLiteral("HKEY_CURRENT_USER\\" POMELUND_REGISTRY_KEY),
             QStringLiteral("HKEY_LOCAL_MACHINE\\" POMELUND_REGISTRY_KEY) }) {
        const QSettings settings(key, QSettings::NativeFormat);
        const QString installed = settings.value(QStringLiteral(POMELUND_REGISTRY_VALUE)).toString();
        if (!installed.isEmpty() && QFileInfo(installed).canonicalFilePath() == program)
            return true;
    }
    return false;
}
