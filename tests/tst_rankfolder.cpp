// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the leaderboard file lives on a POSIX system: beside the program only in a folder nobody else can
// change, else in the per-user data folder.
#include "leaderboard/RankFolder.h"
#include "leaderboard/RankTable.h"
#include "platform/core/AppFolders.h"
#include "tests/LeaderboardFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using Folder = LeaderboardFolder;
}

class RankFolderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The leaderboard lives in the program's folder only when the program is not installed and nobody but the
    // user running it can change that folder; else in the per-user folder, which is created for it.
    void theFileLivesBesideTheProgramOnlyWhereNobodyElseCanChangeIt_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("inProgramFolder");
        QTest::newRow("the user's own folder") << QStringLiteral("program") << 0755 << true;
        QTest::newRow("writable by all") << QStringLiteral("program") << 0777 << false;
        QTest::newRow("writable by all, sticky") << QStringLiteral("program") << 01777 << false;
        QTest::newRow("writable by the group") << QStringLiteral("program") << 0775 << false;
        QTest::newRow("another user's folder") << QStringLiteral("foreign") << 0755 << false;
        QTest::newRow("installed, a desktop entry in ../share") << QStringLiteral("installed") << 0755 << false;
        QTest::newRow("read-only") << QStringLiteral("program") << 0555 << false;
        QTest::newRow("missing") << QStringLiteral("missing") << 0 << false;
        QTest::newRow("a file in the folder's place") << QStringLiteral("file") << 0644 << false;
    }
    void theFileLivesBesideTheProgramOnlyWhereNobodyElseCanChangeIt()
    {
        QFETCH(QString, program);
        QFETCH(int, mode);
        QFETCH(bool, inProgramFolder);
        if (mode == 0555 && geteuid() == 0)
            QSKIP("permission bits do not keep root from writing");
        Folder folder;
        const QDir root(folder.dir.path());
        const QString programFolder = root.filePath(QStringLiteral("bin"));
        if (program == QStringLiteral("file")) {
            QFile file(programFolder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (program != QStringLiteral("missing")) {
            QVERIFY(root.mkdir(QStringLiteral("bin")));
        }
        if (program == QStringLiteral("installed")) {
            QVERIFY(root.mkpath(QStringLiteral("share/applications")));
            QFile entry(root.filePath(QStringLiteral("share/applications/io.github.pomelund.pomelund.desktop")));
            QVERIFY(entry.open(QIODevice::WriteOnly));
        }
        const QByteArray path = QFile::encodeName(programFolder);
        if (program == QStringLiteral("foreign") && chown(path.constData(), geteuid() == 0 ? 65534 : 0, -1) != 0)
            QSKIP("only root can give a folder to another user");
        if (mode != 0)
            QCOMPARE(chmod(path.constData(), mode_t(mode)), 0);
        const QString perUser = root.filePath(QStringLiteral("home/.local/share/pomelund"));
        const QString chosen = RankFolder::choose(programFolder, perUser);
        QCOMPARE(chosen, inProgramFolder ? programFolder : perUser);
        QCOMPARE(AppFolders::isInstalled(programFolder), program == QStringLiteral("installed"));
        QVERIFY(QFileInfo(chosen).isDir());
        QVERIFY(RankTable().createFile(RankTable::filePath(chosen + u'/', 1)));
        chmod(path.constData(), 0755); // lets the temporary folder be removed
    }

    // Without a per-user folder the program's folder is kept, even when it cannot be written.
    void withoutAPerUserFolderTheProgramsFolderIsKept()
    {
        const QString programFolder = QStringLiteral("/nonexistent/program");
        QCOMPARE(RankFolder::choose(programFolder, QString()), programFolder);
    }

    // The per-user folder is "pomelund" in the user's data folder, whatever the program file and the application
    // are called: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; without HOME, the home the
    // password database gives the user.
    void thePerUserFolderFollowsTheXdgRules_data()
    {
        QTest::addColumn<QString>("xdgDataHome"); // "-" for unset
        QTest::addColumn<bool>("homeSet");
        QTest::addColumn<QString>("expected"); // below the home, or below the password database's home after "~"
        QTest::newRow("XDG_DATA_HOME absolute")
            << QStringLiteral("/abs/data") << true << QStringLiteral("/abs/data/pomelund");
        QTest::newRow("XDG_DATA_HOME unset") << QStringLiteral("-") << true << QStringLiteral(".local/share/pomelund");
        QTest::newRow("XDG_DATA_HOME empty") << QString() << true << QStringLiteral(".local/share/pomelund");
        QTest::newRow("XDG_DATA_HOME relative")
            << QStringLiteral("rel/data") << true << QStringLiteral(".local/share/pomelund");
        QTest::newRow("HOME unset") << QStringLiteral("-") << false << QStringLiteral("~/.local/share/pomelund");
    }
    void thePerUserFolderFollowsTheXdgRules()
    {
        QFETCH(QString, xdgDataHome);
        QFETCH(bool, homeSet);
        QFETCH(QString, expected);
        Folder folder;
        const QByteArray home = qgetenv("HOME");
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("kidsgame"));
        QCoreApplication::setOrganizationName(QStringLiteral("Kids"));
        if (homeSet)
            qputenv("HOME", QFile::encodeName(folder.dir.path()));
        else
            qunsetenv("HOME");
        if (xdgDataHome == QStringLiteral("-"))
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", QFile::encodeName(xdgDataHome));
        const QString perUser = AppFolders::perUser();
        qputenv("HOME", home);
        if (data.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", data);
        QCoreApplication::setApplicationName(name);
        QCoreApplication::setOrganizationName(QString());
        if (expected.startsWith(u'~'))
            expected = QFile::decodeName(getpwuid(getuid())->pw_dir) + expected.mid(1);
        else if (!expected.startsWith(u'/'))
            expected = folder.dir.filePath(expected);
        QCOMPARE(perUser, expected);
    }

    // A per-user folder that cannot be made (a file where a parent should be) is said once on standard error, at
    // the choice; the leaderboard then cannot be created in it, and that says the system's reason.
    void aPerUserFolderThatCannotBeMadeIsSaid()
    {
        Folder folder;
        putFile(folder.dir.filePath(QStringLiteral("share")), "not a folder");
        const QString perUser = folder.dir.filePath(QStringLiteral("share/pomelund"));
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(QStringLiteral("cannot create the leaderboard's folder %1").arg(perUser)));
        const QString lock = QRegularExpression::escape(perUser + QStringLiteral("/tivro1.tmp.lock"));
        const QString line = QStringLiteral("^cannot lock %1: .* \\(system code %2\\)$").arg(lock).arg(ENOTDIR);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(line));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QCOMPARE(RankFolder::choose(folder.dir.filePath(QStringLiteral("missing")), perUser), perUser);
        QVERIFY(!RankTable().createFile(RankTable::filePath(perUser + u'/', 1)));
    }
};

QTEST_GUILESS_MAIN(RankFolderTest)
#include "tst_rankfolder.moc"
