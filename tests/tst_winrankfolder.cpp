// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the leaderboard lives on Windows: per user in the roaming application data, and a program started from
// the folder its installer recorded in the registry counts as installed.
#include "leaderboard/RankFolder.h"
#include "platform/AppFolders.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class WinRankFolderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Only the folder the installer recorded for the user is the installed program's; without a record, none is.
    void theInstallersRecordNamesTheInstalledFolder()
    {
        QTemporaryDir installed;
        QTemporaryDir unpacked;
        QSettings user(QStringLiteral("HKEY_CURRENT_USER\\Software\\Pomelund"), QSettings::NativeFormat);
        const QVariant before = user.value(QStringLiteral("InstallDir"));
        user.setValue(QStringLiteral("InstallDir"), QDir::toNativeSeparators(installed.path()));
        user.sync();
        QVERIFY(AppFolders::isInstalled(installed.path()));
        QVERIFY(!AppFolders::isInstalled(unpacked.path()));
        QCOMPARE(RankFolder::choose(installed.path(), unpacked.filePath(QStringLiteral("pomelund"))),
            unpacked.filePath(QStringLiteral("pomelund")));

        user.remove(QStringLiteral("InstallDir"));
        user.sync();
        QVERIFY(!AppFolders::isInstalled(installed.path()));
        if (before.isValid())
            user.setValue(QStringLiteral("InstallDir"), before);
    }

    // The per-user folder is "pomelund" in the roaming application data, %APPDATA%.
    void theUsersFolderIsInTheRoamingApplicationData()
    {
        const QString appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
        QVERIFY(!appData.isEmpty());
        QCOMPARE(QDir::cleanPath(AppFolders::perUser()), QDir::cleanPath(appData + QStringLiteral("/pomelund")));
    }
};

QTEST_GUILESS_MAIN(WinRankFolderTest)
#include "tst_winrankfolder.moc"
