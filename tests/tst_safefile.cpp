// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The small-file access the leaderboard stands on, in the parts every platform's implementation shares: whole
// reads of regular files only, replacement in one step with nothing left beside the file, old temporaries
// removed, and an exclusive lock; on POSIX also the mode a replaced file keeps.
#include "platform/core/SafeFile.h"
#include "tests/LeaderboardFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace std::chrono_literals;

class SafeFileTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A regular file within the limit is read whole; nothing of that name is missing; a folder in its place
    // and a file larger than the limit are unreadable, never read in part.
    void onlyARegularFileWithinTheLimitIsRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tivro1.tmp"));
        QCOMPARE(SafeFile::read(path, 100).status, SafeFile::Status::Missing);
        putFile(path, "Tom,5\r\n");
        const SafeFile::Contents contents = SafeFile::read(path, 100);
        QCOMPARE(contents.status, SafeFile::Status::Read);
        QCOMPARE(contents.bytes, QByteArray("Tom,5\r\n"));
        QCOMPARE(SafeFile::read(path, 6).status, SafeFile::Status::Unreadable);
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tivro1.tmp")));
        QCOMPARE(SafeFile::read(path, 100).status, SafeFile::Status::Unreadable);
    }

    // Replacing puts the new bytes in place of the old file, or creates it, and leaves no temporary beside it;
    // a folder in its place stays, and the replacement fails.
    void replacingLeavesTheNewFileAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tivro1.tmp"));
        QVERIFY(SafeFile::replace(path, "0,0\r\n"));
        putFile(path, "old\r\n");
        QVERIFY(SafeFile::replace(path, "Tom,5\r\n"));
        QCOMPARE(SafeFile::read(path, 100).bytes, QByteArray("Tom,5\r\n"));
        QCOMPARE(entriesOf(dir.path()), QStringList(QStringLiteral("tivro1.tmp")));

        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tivro1.tmp")));
        QVERIFY(!SafeFile::replace(path, "Tom,5\r\n"));
        QCOMPARE(entriesOf(dir.path()), QStringList(QStringLiteral("tivro1.tmp")));
    }

#ifdef Q_OS_UNIX
    // The replaced file keeps the mode its owner gave it, whatever the process's umask would give a new one.
    void replacingKeepsTheFilesMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("0640, the group may read") << 0640;
        QTest::newRow("0600, the owner's alone") << 0600;
    }
    void replacingKeepsTheFilesMode()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tivro1.tmp"));
        const QByteArray name = QFile::encodeName(path);
        putFile(path, "old\r\n");
        QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        QVERIFY(SafeFile::replace(path, "Tom,5\r\n"));
        struct stat seen = {};
        QCOMPARE(::stat(name.constData(), &seen), 0);
        QCOMPARE(QString::number(seen.st_mode & 07777, 8), QString::number(mode, 8)); // in octal, as chmod takes it
    }
#endif

    // Temporaries a killed writer left beside the file, named with the game's marker, go once they are older
    // than the age given; a fresh one and files of other names stay, however old.
    void staleTemporariesGoAndNothingElse()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tivro1.tmp"));
        const QStringList old = { QStringLiteral(".tivro1.tmp.Xq3RtZ.pomelund-tmp"),
            QStringLiteral("tivro1.tmp.Xq3RtZ"), QStringLiteral("tivro1.tmp.notes") };
        putFile(path, "Tom,5\r\n");
        putFile(dir.filePath(QStringLiteral(".tivro1.tmp.fresh1.pomelund-tmp")), "Tom,2");
        for (const QString &name : old) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        SafeFile::removeStaleTemporaries(path, 60s);
        QCOMPARE(entriesOf(dir.path()),
            QStringList({ QStringLiteral(".tivro1.tmp.fresh1.pomelund-tmp"), QStringLiteral("tivro1.tmp"),
                QStringLiteral("tivro1.tmp.Xq3RtZ"), QStringLiteral("tivro1.tmp.notes") }));
    }

    // The lock is held by one holder at a time: a second one is told at once that it is busy, and gets it once
    // the first lets go.
    void theLockIsExclusive()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tivro1.tmp.lock"));
        auto first = std::make_unique<SafeFile::Lock>(path);
        QVERIFY(first->isHeld());
        const SafeFile::Lock second(path);
        QVERIFY(!second.isHeld());
        QVERIFY(second.isBusy());
        first.reset();
        QVERIFY(SafeFile::Lock(path).isHeld());
    }

    // A lock file the user may only read locks all the same.
    void aReadOnlyLockFileStillLocks()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tivro1.tmp.lock"));
        putFile(path, QByteArray());
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        auto first = std::make_unique<SafeFile::Lock>(path);
        QVERIFY(first->isHeld());
        QVERIFY(SafeFile::Lock(path).isBusy());
        first.reset();
        QVERIFY(SafeFile::Lock(path).isHeld());
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)); // lets the folder go on Windows
    }
};

QTEST_GUILESS_MAIN(SafeFileTest)
#include "tst_safefile.moc"
