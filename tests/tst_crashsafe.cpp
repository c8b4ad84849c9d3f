// A leaderboard being written when the process is killed is never lost: the file is the old one or the new
// one, whole.
#include "leaderboard/RankTable.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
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
};

QTEST_GUILESS_MAIN(CrashSafeTest)
#include "tst_crashsafe.moc"
