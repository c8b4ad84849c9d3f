// Leaderboard files no program of ours wrote: whatever they hold, the window opens, nothing crashes, and what
// can be kept is kept.
#include "leaderboard/Form3.h"
#include "leaderboard/Form3Controls.h"
#include "platform/SongFont.h"
#include "platform/WindowGate.h"
#include "tests/TestSupport.h"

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
    void initTestCase() { installSongFont(); }

    void strangeFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("entryOffered");
        QTest::newRow("random bytes") << garbage(4096) << true;
        QTest::newRow("NUL bytes") << QByteArray(300, '\0') << true;
        QTest::newRow("NUL inside lines") << QByteArray("a\0b,5\r\nc,\0\r\n", 13) << true;
        QTest::newRow("invalid GBK") << QByteArray("\x81\x20,5\r\n\xff\xff,6\r\n\xa1") << true;
        QTest::newRow("a 10 MB line") << QByteArray(10 * 1024 * 1024, 'x') + ",32767" << true;
        QTest::newRow("ten lines of the top score") << QByteArray("a,32767\r\n").repeated(10) << false;
    }
    // Each file opens the window with ten rows; a score that enters can be saved, and the saved file holds ten
    // lines that read back, the new entry among them.
    void strangeFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, entryOffered);
        LeaderboardFolder folder;
        folder.put(content);
        Resources resources;
        ManualClock clock;
        RecordingSoundPlayer sound(clock);
        QWidget game;
        WindowGate gate(game);
        Form3 form(resources, sound);
        form.grd = 1;
        form.fcount = 32000;
        form.Show(gate, folder.sPath());
        Form3Controls &c = *form.controls();
        for (int k = 0; k <= 9; ++k)
            QVERIFY(c.Label1(k).isVisible());
        QCOMPARE(c.Text1.isVisible(), entryOffered);
        if (!entryOffered) {
            form.close();
            QCOMPARE(folder.bytes(), content);
            return;
        }
        c.Text1.setText(QStringLiteral("小明"));
        QTest::mouseClick(&c.Command1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        const QList<QByteArray> lines = folder.bytes().split('\n');
        QCOMPARE(lines.size(), 11); // ten lines, each ended by CR LF
        QVERIFY(lines.contains("\xd0\xa1\xc3\xf7,32000\r")); // 小明 in GBK
    }
};

QTEST_MAIN(BadInputTest)
#include "tst_badinput.moc"
