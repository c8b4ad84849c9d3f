// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A leaderboard being written or confirmed into when the process is killed is never lost: the file is the old
// one or the new one, whole, and every name whose confirmation had ended is in it.
#include "leaderboard/RankTable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A table whose ten places all carry name, with falling scores.
RankTable tableOf(const QString &name)
{
    RankTable table;
    for (int k = 0; k < RankTable::Places; ++k) {
        table.aRankName[size_t(k)] = name + QString::number(k);
        table.aRankScore[size_t(k)] = int16_t(1000 - 10 * k);
    }
    return table;
}

// Whether the process holds a file lock, as the system lists them: "1: FLOCK  ADVISORY  WRITE 1234 ...".
bool holdsAFileLock(pid_t pid)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray holder = " WRITE " + QByteArray::number(pid) + " ";
    return locks.readAll().contains(holder);
}

// The file after each of the entries was confirmed into before, in turn: each scores above all before it, so it
// takes the first place and the former tenth drops out.
QByteArray afterConfirming(QList<QByteArray> lines, const QList<int> &scores)
{
    for (int score : scores) {
        lines.prepend("n" + QByteArray::number(score) + "," + QByteArray::number(score));
        lines.removeLast();
    }
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace

class CrashSafeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A child process rewrites the file again and again, switching between two leaderboards, and is killed
    // with SIGKILL at random moments; after every kill the file holds one of the two, to the byte.
    void killedWhileWritingLeavesAWholeFile()
    {
        QTemporaryDir folder;
        const QString path = RankTable::filePath(folder.path() + QLatin1Char('/'), 1);
        const RankTable first = tableOf(QStringLiteral("小明"));
        const RankTable second = tableOf(QStringLiteral("Lily"));
        QVERIFY(first.writeFile(path, QStringLiteral("新"), 5000, 0));
        const QByteArray firstBytes = contentOf(path);
        QVERIFY(second.writeFile(path, QStringLiteral("New"), 995, 1));
        const QByteArray secondBytes = contentOf(path);
        QVERIFY(firstBytes != secondBytes);

        QRandomGenerator random(20261218);
        for (int round = 0; round < 300; ++round) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                for (bool odd = false;; odd = !odd) {
                    if (odd)
                        first.writeFile(path, QStringLiteral("新"), 5000, 0);
                    else
                        second.writeFile(path, QStringLiteral("New"), 995, 1);
                }
            }
            usleep(random.bounded(200u, 3000u)); // the moment of the kill, not a wait for a result
            kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status));
            const QByteArray now = contentOf(path);
            QVERIFY2(now == firstBytes || now == secondBytes, qPrintable(QStringLiteral("round %1").arg(round)));
        }
        // What the killed writers left behind does not get in the way of reading.
        RankTable table;
        QCOMPARE(table.readFile(path), RankTable::Reading::Read);
        QVERIFY(table.aRankName[0] == QStringLiteral("新") || table.aRankName[1] == QStringLiteral("New"));
    }

    // A child process confirms one name after another, as games do: it reads the file, then saves under the lock
    // with a score above all before. It is killed with SIGKILL at random moments, many of them while it holds
    // the lock: reading, writing the temporary, renaming. After every kill the file holds exactly the names
    // whose confirmation had ended, and perhaps the one cut off, whole; the next child gets the lock at once.
    void killedWhileConfirmingLosesNoName()
    {
        QTemporaryDir folder;
        const QString path = RankTable::filePath(folder.path() + QLatin1Char('/'), 1);
        QList<QByteArray> lines;
        for (int k = 0; k < RankTable::Places; ++k)
            lines << "p" + QByteArray::number(k) + "," + QByteArray::number(1000 - 10 * k);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(afterConfirming(lines, {}));
        }
        // The kill moments spread over the twenty confirmations a child makes, as long as they take on this disk.
        QTemporaryDir scratch;
        const QString scratchPath = RankTable::filePath(scratch.path() + QLatin1Char('/'), 1);
        RankTable timed;
        QVERIFY(timed.createFile(scratchPath));
        QElapsedTimer confirmation;
        confirmation.start();
        QCOMPARE(timed.saveEntry(scratchPath, QStringLiteral("n"), 1, 0), RankTable::Saving::Saved);
        const auto span = uint(std::clamp<qint64>(20 * confirmation.nsecsElapsed() / 1000, 2000, 40000));
        QRandomGenerator random(20261218);
        int next = 2000; // the score of the next name confirmed
        int killedHoldingTheLock = 0;
        int killedBeforeTheRename = 0;
        for (int round = 0; round < 300; ++round) {
            int report[2];
            QCOMPARE(pipe(report), 0);
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                close(report[0]);
                // At most twenty, so that the scores stay within 16 bits on the fastest disk; then the kill.
                for (int score = next; score < next + 20; ++score) {
                    RankTable table;
                    if (table.readFile(path) != RankTable::Reading::Read)
                        _exit(2);
                    const QString name = QStringLiteral("n%1").arg(score);
                    if (table.saveEntry(path, name, score, table.rank(score)) != RankTable::Saving::Saved)
                        _exit(3);
                    if (write(report[1], &score, sizeof score) != sizeof score)
                        _exit(4);
                }
                pause();
            }
            close(report[1]);
            usleep(random.bounded(500u, span)); // the moment of the kill, not a wait for a result
            killedHoldingTheLock += holdsAFileLock(child);
            kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY2(WIFSIGNALED(status), qPrintable(QStringLiteral("round %1: exit %2").arg(round).arg(status)));
            QList<int> confirmed;
            int score = 0;
            while (read(report[0], &score, sizeof score) == sizeof score)
                confirmed << score;
            close(report[0]);

            const QStringList temporaries
                = QDir(folder.path())
                      .entryList({ QStringLiteral(".tivro1.tmp.??????.pomelund-tmp") }, QDir::Files | QDir::Hidden);
            killedBeforeTheRename += temporaries.size() > 0;
            for (const QString &temporary : temporaries)
                QFile::remove(folder.filePath(temporary)); // so that the next kill's can be seen

            const QByteArray now = contentOf(path);
            const QByteArray ended = afterConfirming(lines, confirmed);
            const QList<int> cutOff = confirmed + QList<int>({ next + int(confirmed.size()) });
            QVERIFY2(now == ended || now == afterConfirming(lines, cutOff),
                qPrintable(QStringLiteral("round %1, %2 confirmed").arg(round).arg(confirmed.size())));
            const QList<int> kept = now == ended ? confirmed : cutOff;
            for (int s : kept)
                lines.prepend("n" + QByteArray::number(s) + "," + QByteArray::number(s));
            lines = lines.mid(0, RankTable::Places);
            next += int(kept.size());
        }
        qInfo("300 kills: %d while holding the lock, %d of them between the temporary and the rename; %d names "
              "confirmed",
            killedHoldingTheLock, killedBeforeTheRename, next - 2000);
        QVERIFY(killedHoldingTheLock > 0);
        RankTable table;
        QCOMPARE(table.readFile(path), RankTable::Reading::Read);
        QCOMPARE(table.saveEntry(path, QStringLiteral("last"), 32000, 0), RankTable::Saving::Saved);
        QVERIFY(contentOf(path).startsWith("last,32000\r\n"));
    }

    // Two games confirm names into one file at the same time, twenty each, their scores interleaved: the lock
    // lets one read and write at a time, so no confirmation writes over another and the file ends with the ten
    // best of all forty, in order.
    void twoGamesConfirmingAtTheSameTimeLoseNoName()
    {
        QTemporaryDir folder;
        const QString path = RankTable::filePath(folder.path() + QLatin1Char('/'), 1);
        QVERIFY(RankTable().createFile(path));
        pid_t games[2];
        for (int game = 0; game < 2; ++game) {
            games[game] = fork();
            QVERIFY(games[game] >= 0);
            if (games[game] == 0) {
                for (int i = 0; i < 20; ++i) {
                    const int score = 2000 + 2 * i + game;
                    RankTable table;
                    table.readFile(path);
                    const int16_t nRank = table.rank(score);
                    const QString name = (game ? QStringLiteral("b%1") : QStringLiteral("a%1")).arg(score);
                    // A score the other game has pushed out of the ten is offered no entry, or saves nothing. While
                    // the other game saves, the confirmation is tried again, as the window does.
                    RankTable::Saving saving = RankTable::Saving::Busy;
                    while (nRank >= 0 && saving == RankTable::Saving::Busy)
                        saving = table.saveEntry(path, name, score, nRank);
                    if (saving == RankTable::Saving::Failed)
                        _exit(1);
                }
                _exit(0);
            }
        }
        for (pid_t game : games) {
            int status = 0;
            QCOMPARE(waitpid(game, &status, 0), game);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        QByteArray best;
        for (int score = 2039; score > 2029; --score)
            best += (score % 2 ? "b" : "a") + QByteArray::number(score) + "," + QByteArray::number(score) + "\r\n";
        QCOMPARE(contentOf(path), best);
    }
};

QTEST_GUILESS_MAIN(CrashSafeTest)
#include "tst_crashsafe.moc"
