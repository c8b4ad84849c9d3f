// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/AppFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The freedesktop.org layout: per-user data under $XDG_DATA_HOME, an installation under a prefix with share/.
QString AppFolders::perUser()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("pomelund"));
}

// The installed desktop entry is named by the application id.
bool AppFolders::isInstalled(const QString &programFolder)
{
    const QString entry = QStringLiteral("../share/applications/" POMELUND_APP_ID ".desktop");
    return QFileInfo::exists(QDir(programFolder).filePath(entry));
}
