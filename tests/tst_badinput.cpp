// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Leaderboard files no program of ours wrote: whatever they hold, the window opens, nothing crashes, and what
// can be kept is kept.
#include "leaderboard/RankTable.h"
#include "tests/LeaderboardFixture.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

QByteArray garbage(qsizetype size)
{
    QRandomGenerator random(7);
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

} // namespace

class BadInputTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void strangeFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("entryOffered");
        QTest::addColumn<bool>("saved");
        const QByteArray nearlyFull(RankTable::MaxFileBytes - 10, 'x');
        QTest::newRow("random bytes") << garbage(4096) << true << true;
        QTest::newRow("NUL bytes") << QByteArray(300, '\0') << true << true;
        QTest::newRow("NUL inside lines") << QByteArray("a\0b,5\r\nc,\0\r\n", 13) << true << true;
        QTest::newRow("invalid GBK") << QByteArray("\x81\x20,5\r\n\xff\xff,6\r\n\xa1") << true << true;
        QTest::newRow("CR alone ends the lines") << QByteArray("a,1\rb,2\r\xd0\xa1,3\r") << true << true;
        QTest::newRow("a 900 KB line") << QByteArray(900 * 1024, 'x') + ",32767" << true << true;
        QTest::newRow("a line that leaves no room for the entry") << nearlyFull + ",32767" << true << false;
        QTest::newRow("a 10 MB line, too large to read")
            << QByteArray(10 * 1024 * 1024, 'x') + ",32767" << false << false;
        QTest::newRow("ten lines of the top score") << QByteArray("a,32767\r\n").repeated(10) << false << false;
    }
    // Each file opens the window with ten rows; a score that enters can be saved, and the saved file holds ten
    // lines that read back, the new entry among them. A file the window offers no entry for is kept as it is;
    // one that the entry would make too large to be read again is kept, and the window says so.
    void strangeFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, entryOffered);
        QFETCH(bool, saved);
        LeaderboardFixture board;
        board.put(content);
        board.open(32000);
        Form3Controls &c = board.c();
        for (int k = 0; k <= 9; ++k)
            QVERIFY(!c.Label1(k).isHidden());
        QCOMPARE(!c.Text1.isHidden(), entryOffered);
        if (!entryOffered) {
            board.form.close();
            QCOMPARE(board.bytes(), content);
            return;
        }
        c.Text1.setText(QStringLiteral("小明"));
        QTest::mouseClick(&c.Command1, Qt::LeftButton);
        if (!saved) {
            QCOMPARE(c.Labt.text(), QStringLiteral("保存失败"));
            QCOMPARE(board.bytes(), content);
            return;
        }
        QVERIFY(!board.form.isVisible());
        const QList<QByteArray> lines = board.bytes().split('\n');
        QCOMPARE(lines.size(), 11); // ten lines, each ended by CR LF
        QVERIFY(lines.contains("\xd0\xa1\xc3\xf7,32000\r")); // 小明 in GBK
        RankTable readBack;
        QCOMPARE(readBack.readFile(board.file()), RankTable::Reading::Read);
    }
};

QTEST_MAIN(BadInputTest)
#include "tst_badinput.moc"
