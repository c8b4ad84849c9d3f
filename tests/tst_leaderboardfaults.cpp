// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The leaderboard file against what POSIX lets anyone put in its place or do to a writer: links, FIFOs,
// sockets, devices, a full disk, a crash in the middle of a write, and temporary files left behind.
#include "leaderboard/RankTable.h"
#include "platform/core/SafeFile.h"
#include "tests/LeaderboardFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Folder = LeaderboardFolder;

// Reads the file in a child process that an alarm kills after five seconds, so that a reading that blocks fails
// instead of hanging the test. The reading, or nothing when the child did not end by itself.
std::optional<RankTable::Reading> readInChild(const QString &file)
{
    const pid_t child = fork();
    if (child == 0) {
        alarm(5);
        _exit(int(RankTable().readFile(file)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return std::nullopt;
    return RankTable::Reading(WEXITSTATUS(status));
}

// Sets the modification time of path itself, not of what a link points to.
bool setAge(const QString &path, int seconds)
{
    const timespec when { time(nullptr) - seconds, 0 };
    const timespec times[2] = { when, when };
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// Runs writeFile in a child process that may write at most limit bytes to any file. With crash the child is
// killed at the first byte past the limit, as a crash or a killed program stops a write; without it the write
// fails as on a full disk and the child exits with 0 for success, 1 for failure. Returns the child's wait status.
int writeInChild(const QString &file, const RankTable &table, rlim_t limit, bool crash)
{
    const pid_t child = fork();
    if (child == 0) {
        const rlimit noCore { 0, 0 };
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, crash ? SIG_DFL : SIG_IGN);
        const rlimit size { limit, limit };
        setrlimit(RLIMIT_FSIZE, &size);
        _exit(table.writeFile(file, QStringLiteral("Tom"), 1000, 0) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// The largest file this process may write while it lives, as a full disk limits it: a longer write fails.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
        : m_ignored(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit { bytes, m_before.rlim_max };
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_ignored);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    void (*m_ignored)(int);
    rlimit m_before {};
};

// The mode bits of path.
mode_t modeOf(const QString &path)
{
    struct stat seen = {};
    return stat(QFile::encodeName(path).constData(), &seen) == 0 ? seen.st_mode & 07777 : 0;
}

} // namespace

class LeaderboardFaultsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Only a regular file of at most MaxFileBytes is read. Anything else of the file's name (a folder, a link, a
    // FIFO, a socket, a device, a file too large) is reported as unreadable at once, without blocking and
    // without reading what a link points to; the table keeps what it held and the thing stays as it was.
    void onlyARegularFileIsRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a link to a leaderboard") << QStringLiteral("link");
        QTest::newRow("a link to nowhere") << QStringLiteral("dangling");
        QTest::newRow("a link to /dev/zero") << QStringLiteral("zero");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
        QTest::newRow("a socket") << QStringLiteral("socket");
        QTest::newRow("a device") << QStringLiteral("device");
        QTest::newRow("one byte over the size limit") << QStringLiteral("large");
    }
    void onlyARegularFileIsRead()
    {
        QFETCH(QString, kind);
        Folder folder;
        Folder elsewhere;
        elsewhere.put(sortedFile());
        const QByteArray path = QFile::encodeName(folder.file());
        const QByteArray large = "a,1\r\n" + QByteArray(RankTable::MaxFileBytes - 4, 'x');
        if (kind == QStringLiteral("folder"))
            QVERIFY(QDir(folder.dir.path()).mkdir(QStringLiteral("tivro1.tmp")));
        if (kind == QStringLiteral("link"))
            QVERIFY(QFile::link(elsewhere.file(), folder.file()));
        if (kind == QStringLiteral("dangling"))
            QVERIFY(QFile::link(folder.dir.filePath(QStringLiteral("gone")), folder.file()));
        if (kind == QStringLiteral("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder.file()));
        if (kind == QStringLiteral("fifo"))
            QCOMPARE(mkfifo(path.constData(), 0600), 0);
        if (kind == QStringLiteral("socket")) {
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(path.size()) < sizeof address.sun_path);
            qstrcpy(address.sun_path, path.constData());
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            QCOMPARE(bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
            close(fd);
        }
        if (kind == QStringLiteral("device") && mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device needs CAP_MKNOD");
        if (kind == QStringLiteral("large"))
            folder.put(large);
        struct stat before = {};
        QCOMPARE(lstat(path.constData(), &before), 0);

        QCOMPARE(readInChild(folder.file()), RankTable::Reading::Unreadable);
        RankTable table = filledTable();
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Unreadable);
        QCOMPARE(table.aRankName[0], QStringLiteral("old 0"));
        QCOMPARE(table.aRankScore[9], 709);
        struct stat after = {};
        QCOMPARE(lstat(path.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(folder.entries(), QStringList(QStringLiteral("tivro1.tmp")));
        QCOMPARE(elsewhere.bytes(), sortedFile());
    }

    // A write cut short, as on a full disk, fails and leaves the old file whole, with nothing left beside it.
    void aWriteCutShortLeavesTheOldFileWhole()
    {
        Folder folder;
        folder.put(sortedFile());
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        const int status = writeInChild(folder.file(), table, 16, false);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 1);
        QCOMPARE(folder.bytes(), sortedFile());
        QCOMPARE(folder.entries(), QStringList(QStringLiteral("tivro1.tmp")));
    }

    // A program killed in the middle of writing leaves the old file whole. Where the system cannot make unnamed
    // temporary files, the half-written one stays beside it: it is never read, and the next writing succeeds.
    void aCrashWhileWritingLeavesTheOldFileWhole()
    {
        Folder folder;
        folder.put(sortedFile());
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        const int status = writeInChild(folder.file(), table, 16, true);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGXFSZ);
        QCOMPARE(folder.bytes(), sortedFile());
        for (const QString &entry : folder.entries()) {
            QVERIFY(entry == QStringLiteral("tivro1.tmp")
                || (entry.startsWith(QStringLiteral(".tivro1.tmp."))
                    && entry.endsWith(QStringLiteral(".pomelund-tmp"))));
        }

        const QByteArray halfWritten("Tom,1000\r\np1,9");
        QFile leftOver(folder.dir.filePath(QStringLiteral(".tivro1.tmp.Xq3RtZ.pomelund-tmp")));
        QVERIFY(leftOver.open(QIODevice::WriteOnly));
        leftOver.write(halfWritten);
        leftOver.close();
        RankTable again;
        QCOMPARE(again.readFile(folder.file()), RankTable::Reading::Read);
        QCOMPARE(again.aRankName[0], QStringLiteral("p1"));
        QCOMPARE(again.aRankName[9], QStringLiteral("p10"));
        QVERIFY(again.writeFile(folder.file(), QStringLiteral("Tom"), 1000, 0));
        QCOMPARE(folder.bytes(), crlf(QStringList(QStringLiteral("Tom,1000")) + sortedLines().mid(0, 9)));
        QVERIFY(leftOver.open(QIODevice::ReadOnly));
        QCOMPARE(leftOver.readAll(), halfWritten);
    }

    // A replaced file keeps its mode; until it is written in full, the temporary that replaces it may be read by
    // the user alone, whatever the file's mode, as a write a crash cut short shows.
    void aReplacedFileKeepsItsModeAndItsTemporaryIsTheUsersAlone_data()
    {
        QTest::addColumn<uint>("mode");
        QTest::newRow("readable by all") << 0644u;
        QTest::newRow("readable by the group") << 0640u;
        QTest::newRow("the user's alone") << 0600u;
    }
    void aReplacedFileKeepsItsModeAndItsTemporaryIsTheUsersAlone()
    {
        QFETCH(uint, mode);
        Folder folder;
        folder.put(sortedFile());
        QCOMPARE(chmod(QFile::encodeName(folder.file()).constData(), mode), 0);
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        QVERIFY(WIFSIGNALED(writeInChild(folder.file(), table, 16, true)));
        const QStringList entries = folder.entries();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(modeOf(folder.dir.filePath(entries.first())), mode_t(0600)); // the temporary, a dot first
        QVERIFY(table.writeFile(folder.file(), QStringLiteral("Tom"), 1000, 0));
        QCOMPARE(modeOf(folder.file()), mode_t(mode));
    }

    // A save that fails says why on standard error, in one line with the system's own words and code; what the
    // window shows is 保存失败 alone (the leaderboard window's suite). The old file stays whole.
    void aFailedSaveSaysTheSystemsReason_data()
    {
        QTest::addColumn<bool>("fullDisk"); // else a folder the user may not write in
        QTest::addColumn<int>("code");
        QTest::newRow("a full disk") << true << EFBIG;
        QTest::newRow("a folder the user may not write in") << false << EACCES;
    }
    void aFailedSaveSaysTheSystemsReason()
    {
        QFETCH(bool, fullDisk);
        QFETCH(int, code);
        if (!fullDisk && geteuid() == 0)
            QSKIP("root may write in any folder");
        Folder folder;
        folder.put(sortedFile());
        putFile(folder.file() + QStringLiteral(".lock"), QByteArray());
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        const QByteArray name = QFile::encodeName(folder.dir.path());
        QCOMPARE(chmod(name.constData(), fullDisk ? 0700 : 0500), 0);
        const QString file = QRegularExpression::escape(folder.file());
        const QString reason = QRegularExpression::escape(QString::fromLocal8Bit(strerror(code)));
        const QString line = QStringLiteral("^cannot save %1: %2 \\(system code %3\\)$").arg(file, reason).arg(code);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(line));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        std::optional<FileSizeLimit> limit;
        if (fullDisk)
            limit.emplace(16);
        const RankTable::Saving saving = table.saveEntry(folder.file(), QStringLiteral("Tom"), 1000, 0);
        limit.reset();
        QCOMPARE(chmod(name.constData(), 0700), 0);
        QCOMPARE(saving, RankTable::Saving::Failed);
        QCOMPARE(folder.bytes(), sortedFile());
    }

    // Writing puts a regular file in the place of a link: the file the link points to is never written.
    void writingReplacesALinkInsteadOfWritingThroughIt()
    {
        Folder folder;
        Folder elsewhere;
        elsewhere.put("not a leaderboard\n");
        QVERIFY(QFile::link(elsewhere.file(), folder.file()));
        RankTable table;
        QVERIFY(table.writeFile(folder.file(), QStringLiteral("Tom"), 1000, 0));
        QCOMPARE(elsewhere.bytes(), QByteArray("not a leaderboard\n"));
        QVERIFY(!QFileInfo(folder.file()).isSymLink());
        QVERIFY(folder.bytes().startsWith("Tom,1000\r\n"));
    }

    // Something put in the file's place while a name is typed (a link to another file, a FIFO) is neither read,
    // followed nor replaced: the save fails at once and everything stays as it was.
    void somethingPutInTheFilesPlaceBeforeTheSaveIsLeftAlone_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("a link to another file") << false;
        QTest::newRow("a FIFO") << true;
    }
    void somethingPutInTheFilesPlaceBeforeTheSaveIsLeftAlone()
    {
        QFETCH(bool, fifo);
        Folder folder;
        folder.put(sortedFile());
        Folder elsewhere;
        elsewhere.put("secret\n");
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        QVERIFY(QFile::remove(folder.file()));
        if (fifo)
            QCOMPARE(mkfifo(QFile::encodeName(folder.file()).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(elsewhere.file(), folder.file()));
        alarm(10); // a save that blocks ends the test
        QCOMPARE(table.saveEntry(folder.file(), QStringLiteral("Tom"), 1000, 0), RankTable::Saving::Failed);
        alarm(0);
        QCOMPARE(elsewhere.bytes(), QByteArray("secret\n"));
        QCOMPARE(QFileInfo(folder.file()).isSymLink(), !fifo);
        QCOMPARE(folder.entries(), QStringList({ QStringLiteral("tivro1.tmp"), QStringLiteral("tivro1.tmp.lock") }));
    }

    // Taking the lock removes only what a killed save of this game left: a regular file of the user's, named with
    // the game's own marker, at least a minute old. A younger one may belong to a save still running; a user's
    // backup, another user's file, a link or a folder is never touched, whatever its name.
    void onlyTheGamesOwnOldTemporariesGoWhenTheLockIsTaken_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // "file", "foreign" (another user's file), "link" or "folder"
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("removed");
        const QString own = QStringLiteral(".tivro1.tmp.Ab3dE9.pomelund-tmp");
        QTest::newRow("the game's own, two minutes old") << own << QStringLiteral("file") << 120 << true;
        QTest::newRow("the game's own, ten seconds old") << own << QStringLiteral("file") << 10 << false;
        QTest::newRow("a user's backup, three minutes old")
            << QStringLiteral("tivro1.tmp.backup") << QStringLiteral("file") << 180 << false;
        QTest::newRow("six letters without the marker")
            << QStringLiteral("tivro1.tmp.Ab3dE9") << QStringLiteral("file") << 180 << false;
        QTest::newRow("another user's, with the marker") << own << QStringLiteral("foreign") << 180 << false;
        QTest::newRow("a link with the marker") << own << QStringLiteral("link") << 180 << false;
        QTest::newRow("a folder with the marker") << own << QStringLiteral("folder") << 180 << false;
        QTest::newRow("seven letters") << QStringLiteral(".tivro1.tmp.Ab3dE9x.pomelund-tmp") << QStringLiteral("file")
                                       << 180 << false;
        QTest::newRow("another leaderboard's")
            << QStringLiteral(".tivro2.tmp.Ab3dE9.pomelund-tmp") << QStringLiteral("file") << 180 << false;
    }
    void onlyTheGamesOwnOldTemporariesGoWhenTheLockIsTaken()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, age);
        QFETCH(bool, removed);
        Folder folder;
        folder.put(sortedFile());
        const QString path = folder.dir.filePath(name);
        const QByteArray bytes("Tom,1000\r\n");
        if (kind == QStringLiteral("link"))
            QVERIFY(QFile::link(folder.file(), path));
        else if (kind == QStringLiteral("folder"))
            QVERIFY(QDir(folder.dir.path()).mkdir(name));
        else
            putFile(path, bytes);
        if (kind == QStringLiteral("foreign") && chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
            QSKIP("only root can give a file to another user");
        QVERIFY(setAge(path, age));
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        QCOMPARE(table.saveEntry(folder.file(), QStringLiteral("Tom"), 1000, 0), RankTable::Saving::Saved);
        QCOMPARE(folder.entries().contains(name), !removed);
        if (!removed && (kind == QStringLiteral("file") || kind == QStringLiteral("foreign")))
            QCOMPARE(SafeFile::read(path, 100).bytes, bytes);
    }

    // A lock file the user may only read, or another user's as a run of the game by root leaves it, does not stop
    // saving; nor does another user's leaderboard in the user's own folder, which is replaced, not written.
    // Run as root, the save is made by an ordinary user in a child process.
    void aLockFileTheUserMayOnlyReadDoesNotStopSaving_data()
    {
        QTest::addColumn<bool>("foreignLock");
        QTest::addColumn<bool>("foreignFile");
        QTest::newRow("the user's own, read-only") << false << false;
        QTest::newRow("root's, 0644") << true << false;
        QTest::newRow("root's, 0644, and root's leaderboard") << true << true;
    }
    void aLockFileTheUserMayOnlyReadDoesNotStopSaving()
    {
        QFETCH(bool, foreignLock);
        QFETCH(bool, foreignFile);
        const bool root = geteuid() == 0;
        if (foreignLock && !root)
            QSKIP("only root can leave a file of another user's");
        const uid_t user = root ? 65534 : geteuid();
        Folder folder;
        folder.put(sortedFile());
        const QByteArray lock = QFile::encodeName(folder.file() + QStringLiteral(".lock"));
        putFile(QFile::decodeName(lock), QByteArray());
        QCOMPARE(chmod(lock.constData(), foreignLock ? 0644 : 0444), 0);
        const auto give = [user](const QByteArray &path) { return chown(path.constData(), user, user) == 0; };
        QVERIFY(give(QFile::encodeName(folder.dir.path())));
        QVERIFY(foreignLock || give(lock));
        QVERIFY(foreignFile || give(QFile::encodeName(folder.file())));
        const pid_t child = fork();
        if (child == 0) {
            if (root && (setgid(user) != 0 || setuid(user) != 0))
                _exit(100);
            RankTable table;
            if (table.readFile(folder.file()) != RankTable::Reading::Read)
                _exit(101);
            _exit(int(table.saveEntry(folder.file(), QStringLiteral("Tom"), 1000, 0)));
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(RankTable::Saving(WEXITSTATUS(status)), RankTable::Saving::Saved);
        QCOMPARE(folder.bytes(), crlf(QStringList(QStringLiteral("Tom,1000")) + sortedLines().mid(0, 9)));
        struct stat seen = {};
        QCOMPARE(stat(lock.constData(), &seen), 0);
        QCOMPARE(seen.st_mode & 07777, foreignLock ? 0644u : 0444u);
    }
};

QTEST_GUILESS_MAIN(LeaderboardFaultsTest)
#include "tst_leaderboardfaults.moc"
