// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the leaderboard lives on Windows: per user in the roaming application data, and a program started from
// the folder its installer recorded in the registry counts as installed. And what a replaced leaderboard keeps.
#include "leaderboard/RankFolder.h"
#include "platform/core/AppFolders.h"
#include "platform/core/SafeFile.h"
#include "tests/LeaderboardFiles.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <aclapi.h>
#include <sddl.h>
#include <windows.h>

namespace {

// Gives folder an access list of its own, inheriting nothing: full control for the user and, with others, the
// right to write in it for Everyone. False where the system keeps no access lists.
bool setAccess(const QString &folder, bool others)
{
    wchar_t user[256];
    DWORD size = 256;
    if (!GetUserNameW(user, &size))
        return false;
    wchar_t everyone[] = L"Everyone";
    EXPLICIT_ACCESSW entries[2] {};
    BuildExplicitAccessWithNameW(&entries[0], user, GENERIC_ALL, SET_ACCESS, SUB_CONTAINERS_AND_OBJECTS_INHERIT);
    BuildExplicitAccessWithNameW(&entries[1], everyone, FILE_GENERIC_WRITE, SET_ACCESS, NO_INHERITANCE);
    PACL acl = nullptr;
    if (SetEntriesInAclW(others ? 2 : 1, entries, nullptr, &acl) != ERROR_SUCCESS)
        return false;
    std::wstring name = QDir::toNativeSeparators(folder).toStdWString();
    const DWORD set = SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
        DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr, acl, nullptr);
    LocalFree(acl);
    return set == ERROR_SUCCESS;
}

// The access list of path, as text; empty when it cannot be read.
QString accessOf(const QString &path)
{
    std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(
            name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr, nullptr, &descriptor)
        != ERROR_SUCCESS)
        return {};
    wchar_t *text = nullptr;
    QString access;
    if (ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr))
        access = QString::fromWCharArray(text);
    LocalFree(text);
    LocalFree(descriptor);
    return access;
}

} // namespace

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

    // A folder the user owns is the user's own only while its access list lets nobody else write in it.
    void aFolderOthersMayWriteInIsNotTheUsersOwn()
    {
        QTemporaryDir folder;
        if (!setAccess(folder.path(), false))
            QSKIP("the file system keeps no access lists");
        QVERIFY(SafeFile::isOwnFolder(folder.path()));
        QVERIFY(setAccess(folder.path(), true));
        QVERIFY(!SafeFile::isOwnFolder(folder.path()));
        QVERIFY(setAccess(folder.path(), false)); // lets the folder be removed
    }

    // A replaced leaderboard keeps the access list it had, not the folder's, and its attributes.
    void aReplacedFileKeepsItsAccessListAndAttributes()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tivro1.tmp"));
        const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
        putFile(path, "old\r\n");
        if (!setAccess(path, true))
            QSKIP("the file system keeps no access lists");
        const QString access = accessOf(path);
        QVERIFY(!access.isEmpty());
        QVERIFY(SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_HIDDEN));
        QVERIFY(SafeFile::replace(path, "Tom,5\r\n"));
        QCOMPARE(SafeFile::read(path, 100).bytes, QByteArray("Tom,5\r\n"));
        QCOMPARE(accessOf(path), access);
        QVERIFY(GetFileAttributesW(name.c_str()) & FILE_ATTRIBUTE_HIDDEN);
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
