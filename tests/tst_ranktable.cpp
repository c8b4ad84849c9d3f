// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The leaderboard file on every platform: reading, ranking, creating, writing in GBK with CR LF, and a save
// merged into the file as another game left it.
#include "leaderboard/RankTable.h"
#include "tests/LeaderboardFiles.h"

#include <QDir>
#include <QTest>

namespace {

RankTable tableWithScores(const QList<int> &scores)
{
    RankTable table;
    for (int k = 0; k < scores.size(); ++k)
        table.aRankScore[size_t(k)] = int16_t(scores[k]);
    return table;
}

// The lines of a file, each without its CR LF.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(1);
    return lines;
}

using Folder = LeaderboardFolder;

} // namespace

class RankTableTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The score takes the smallest of slots 0..9 whose score is strictly lower, or none (-1); an equal score
    // goes below the entries it ties, and the file need not be sorted.
    void rankIsTheFirstSlotWithALowerScore_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("fcount");
        QTest::addColumn<int>("nRank");
        const QList<int> zeros(10, 0);
        QTest::newRow("750 enters below 800") << SortedScores << 750 << 2;
        QTest::newRow("800 goes below the equal 800") << SortedScores << 800 << 2;
        QTest::newRow("50 ties the tenth and does not enter") << SortedScores << 50 << -1;
        QTest::newRow("51 takes the tenth place") << SortedScores << 51 << 9;
        QTest::newRow("1000 takes the first place") << SortedScores << 1000 << 0;
        QTest::newRow("0 against ten zeros") << zeros << 0 << -1;
        QTest::newRow("1 against ten zeros") << zeros << 1 << 0;
        QTest::newRow("ties in slots 3 and 4 go below both")
            << QList<int>({ 900, 800, 700, 600, 600, 400, 300, 200, 100, 50 }) << 600 << 5;
        QTest::newRow("out of order: the first lower slot from the top")
            << QList<int>({ 100, 900, 50, 800, 10, 700, 600, 500, 400, 300 }) << 80 << 2;
        QTest::newRow("slot 10 never counts")
            << QList<int>({ 900, 800, 700, 600, 500, 400, 300, 200, 100, 50, 0 }) << 40 << -1;
        QTest::newRow("-32767 beats the lowest possible score")
            << QList<int>({ 9, 8, 7, 6, 5, 4, 3, 2, 1, -32768 }) << -32767 << 9;
        QTest::newRow("32767 ties the highest possible score") << QList<int>(10, 32767) << 32767 << -1;
    }
    void rankIsTheFirstSlotWithALowerScore()
    {
        QFETCH(QList<int>, scores);
        QFETCH(int, fcount);
        QFETCH(int, nRank);
        QCOMPARE(tableWithScores(scores).rank(fcount), nRank);
    }

    // A line sets the name to what precedes its first comma and the score to what follows, when that is a
    // decimal integer with an optional sign in the 16-bit range, else to 0, never to what the slot held; a line
    // without a comma leaves the name as it was. A name that is no GBK shows as empty, and its score still
    // counts. Every line, even an empty one, uses up its slot.
    void aLineSetsItsSlotByItsFirstComma_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("score");
        const QString old = QStringLiteral("old 0");
        QTest::newRow("name and score") << QByteArray("Tom,120") << QStringLiteral("Tom") << 120;
        QTest::newRow("highest score") << QByteArray("a,32767") << QStringLiteral("a") << 32767;
        QTest::newRow("lowest score") << QByteArray("a,-32768") << QStringLiteral("a") << -32768;
        QTest::newRow("one above the highest") << QByteArray("a,32768") << QStringLiteral("a") << 0;
        QTest::newRow("one below the lowest") << QByteArray("a,-32769") << QStringLiteral("a") << 0;
        QTest::newRow("far too many digits") << QByteArray("a,99999999999999999999") << QStringLiteral("a") << 0;
        QTest::newRow("plus sign") << QByteArray("a,+5") << QStringLiteral("a") << 5;
        QTest::newRow("leading zeros") << QByteArray("a,007") << QStringLiteral("a") << 7;
        QTest::newRow("sign without digits") << QByteArray("a,-") << QStringLiteral("a") << 0;
        QTest::newRow("blank before the score") << QByteArray("a, 5") << QStringLiteral("a") << 0;
        QTest::newRow("blank after the score") << QByteArray("a,5 ") << QStringLiteral("a") << 0;
        QTest::newRow("fraction") << QByteArray("a,5.0") << QStringLiteral("a") << 0;
        QTest::newRow("exponent") << QByteArray("a,1e3") << QStringLiteral("a") << 0;
        QTest::newRow("full-width digits") << QByteArray("a,\xa3\xb1\xa3\xb2") << QStringLiteral("a") << 0;
        QTest::newRow("nothing after the comma") << QByteArray("a,") << QStringLiteral("a") << 0;
        QTest::newRow("empty name") << QByteArray(",5") << QString() << 5;
        QTest::newRow("a second comma belongs to the score") << QByteArray("a,b,5") << QStringLiteral("a") << 0;
        QTest::newRow("no comma, a number") << QByteArray("42") << old << 42;
        QTest::newRow("no comma, no number") << QByteArray("Tom") << old << 0;
        QTest::newRow("empty line") << QByteArray() << old << 0;
        QTest::newRow("a name that is no GBK") << QByteArray("\x81,5") << QString() << 5;
        QTest::newRow("a UTF-8 name") << QByteArray("\xe5\xbc\xa0,900") << QString() << 900;
        QTest::newRow("no GBK, no comma") << QByteArray("ok\x81") << QString() << 0;
        QTest::newRow("cut off inside a character") << QByteArray("\xd0\xa1\xc3") << QString() << 0;
        QTest::newRow("a GBK name, a score that is no GBK") << QByteArray("a,\x81") << QStringLiteral("a") << 0;
    }
    void aLineSetsItsSlotByItsFirstComma()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        QFETCH(int, score);
        Folder folder;
        folder.put(line + "\r\nnext,1\r\n");
        RankTable table = filledTable();
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        QCOMPARE(table.aRankName[0], name);
        QCOMPARE(table.aRankScore[0], score);
        QCOMPARE(table.aRankName[1], QStringLiteral("next"));
        QCOMPARE(table.aRankScore[1], 1);
        QCOMPARE(table.aRankName[2], QStringLiteral("old 2"));
    }

    // Lines end with CR LF, LF CR, LF or CR alone; a last line without an end counts too. LF LF and CR CR are two
    // line ends: the empty line between takes a slot, keeps its name and ranks as 0.
    void linesEndWithCrLfLfOrCr_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names"); // of slots 0..3
        QTest::addColumn<QList<int>>("scores");
        const QStringList namesAB
            = { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("old 2"), QStringLiteral("old 3") };
        const QList<int> scoresAB = { 1, 2, 702, 703 };
        const QStringList namesAEmptyB
            = { QStringLiteral("a"), QStringLiteral("old 1"), QStringLiteral("b"), QStringLiteral("old 3") };
        const QList<int> scoresAEmptyB = { 1, 0, 2, 703 };
        QTest::newRow("CR LF") << QByteArray("a,1\r\nb,2\r\n") << namesAB << scoresAB;
        QTest::newRow("LF") << QByteArray("a,1\nb,2\n") << namesAB << scoresAB;
        QTest::newRow("CR") << QByteArray("a,1\rb,2\r") << namesAB << scoresAB;
        QTest::newRow("mixed") << QByteArray("a,1\nb,2\r\n") << namesAB << scoresAB;
        QTest::newRow("CR, then CR LF") << QByteArray("a,1\rb,2\r\n") << namesAB << scoresAB;
        QTest::newRow("LF CR") << QByteArray("a,1\n\rb,2\n\r") << namesAB << scoresAB;
        QTest::newRow("LF CR, then CR LF") << QByteArray("a,1\n\rb,2\r\n") << namesAB << scoresAB;
        QTest::newRow("last line without an end") << QByteArray("a,1\r\nb,2") << namesAB << scoresAB;
        QTest::newRow("LF LF, an empty line") << QByteArray("a,1\n\nb,2\n") << namesAEmptyB << scoresAEmptyB;
        QTest::newRow("CR CR, an empty line") << QByteArray("a,1\r\rb,2\r") << namesAEmptyB << scoresAEmptyB;
    }
    void linesEndWithCrLfLfOrCr()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, scores);
        Folder folder;
        folder.put(bytes);
        RankTable table = filledTable();
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        for (size_t k = 0; k < 4; ++k) {
            QCOMPARE(table.aRankName[k], names[qsizetype(k)]);
            QCOMPARE(table.aRankScore[k], scores[qsizetype(k)]);
        }
    }

    // Slots without a line keep what they held, from an earlier reading or from the program's start, and are
    // ranked like any other.
    void slotsWithoutALineKeepTheirContent_data()
    {
        QTest::addColumn<bool>("readBefore");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("keptName");
        QTest::addColumn<int>("keptScore");
        QTest::addColumn<int>("nRank"); // for a score of 60
        const QByteArray three("a,90\r\nb,80\r\nc,70\r\n");
        QTest::newRow("three lines after a full file") << true << three << QStringLiteral("p4") << 600 << 9;
        QTest::newRow("empty file after a full file") << true << QByteArray() << QStringLiteral("p1") << 900 << 9;
        QTest::newRow("three lines at the first opening") << false << three << QString() << 0 << 3;
    }
    void slotsWithoutALineKeepTheirContent()
    {
        QFETCH(bool, readBefore);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, keptName);
        QFETCH(int, keptScore);
        QFETCH(int, nRank);
        Folder folder;
        RankTable table;
        if (readBefore) {
            folder.put(sortedFile());
            QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        }
        folder.put(bytes);
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        const size_t firstKept = bytes.isEmpty() ? 0 : 3;
        QCOMPARE(table.aRankName[firstKept], keptName);
        QCOMPARE(table.aRankScore[firstKept], keptScore);
        QCOMPARE(table.rank(60), nRank);
    }

    // Of twelve lines the first eleven fill slots 0..10 and the twelfth is dropped; the next writing leaves
    // ten lines.
    void twelveLinesAreReadIntoElevenSlotsAndWrittenAsTen()
    {
        Folder folder;
        folder.put(sortedFile(12));
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        QCOMPARE(table.aRankName[9], QStringLiteral("p10"));
        QCOMPARE(table.aRankName[10], QStringLiteral("p11"));
        QCOMPARE(table.aRankScore[10], 10);
        QVERIFY(table.writeFile(folder.file(), QStringLiteral("Tom"), 1000, 0));
        QCOMPARE(folder.bytes(), crlf(QStringList(QStringLiteral("Tom,1000")) + sortedLines().mid(0, 9)));
    }

    // Creating sets the ten places to "0" and 0 and writes them as ten lines "0,0".
    void creatingWritesTenZeroLines()
    {
        Folder folder;
        RankTable table = filledTable();
        QVERIFY(table.createFile(folder.file()));
        QCOMPARE(folder.bytes(), QByteArray("0,0\r\n").repeated(10));
        for (size_t k = 0; k < 10; ++k) {
            QCOMPARE(table.aRankName[k], QStringLiteral("0"));
            QCOMPARE(table.aRankScore[k], 0);
        }
        QCOMPARE(table.aRankName[10], QStringLiteral("old 10")); // slot 10 is no place
    }

    // A file that cannot be created still leaves the table at "0" and 0, and says it failed.
    void creatingThatFailsStillResetsTheTable()
    {
        Folder folder;
        RankTable table = filledTable();
        QVERIFY(!table.createFile(folder.dir.filePath(QStringLiteral("gone/tivro1.tmp"))));
        QCOMPARE(table.aRankName[9], QStringLiteral("0"));
        QCOMPARE(table.aRankScore[9], 0);
    }

    // The new entry goes in at its slot: the places above stay, the places below move down one, and the former
    // tenth drops out. The table in memory is not changed.
    void writingPutsTheEntryInAtItsSlot_data()
    {
        QTest::addColumn<int>("fcount");
        QTest::addColumn<int>("nRank");
        QTest::addColumn<QStringList>("lines");
        const QStringList sorted = sortedLines();
        QTest::newRow("slot 0") << 1000 << 0 << QStringList(QStringLiteral("Tom,1000")) + sorted.mid(0, 9);
        QTest::newRow("slot 2, the 750 points example")
            << 750 << 2 << sorted.mid(0, 2) + QStringList(QStringLiteral("Tom,750")) + sorted.mid(2, 7);
        QTest::newRow("slot 9") << 51 << 9 << sorted.mid(0, 9) + QStringList(QStringLiteral("Tom,51"));
    }
    void writingPutsTheEntryInAtItsSlot()
    {
        QFETCH(int, fcount);
        QFETCH(int, nRank);
        QFETCH(QStringList, lines);
        Folder folder;
        folder.put(sortedFile());
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        QCOMPARE(table.rank(fcount), nRank);
        QVERIFY(table.writeFile(folder.file(), QStringLiteral("Tom"), fcount, int16_t(nRank)));
        QCOMPARE(folder.bytes(), crlf(lines));
        QCOMPARE(table.aRankName[size_t(nRank)], QStringLiteral("p%1").arg(nRank + 1));
    }

    // With no file at all, the first game's name goes first, above nine lines "0,0".
    void theFirstGameGoesAboveNineZeroLines()
    {
        Folder folder;
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Missing);
        QVERIFY(table.createFile(folder.file()));
        QCOMPARE(table.saveEntry(folder.file(), QStringLiteral("Tom"), 120, 0), RankTable::Saving::Saved);
        QCOMPARE(folder.bytes(), QByteArray("Tom,120\r\n") + QByteArray("0,0\r\n").repeated(9));
    }

    // Chinese names are read from a GBK file and written back in GBK, byte for byte; a full-width comma is part
    // of a name.
    void chineseNamesAreReadAndWrittenBackInGbk()
    {
        const QByteArray before = fixture(QStringLiteral("chinese-names.tmp"));
        QVERIFY(!before.isEmpty());
        Folder folder;
        folder.put(before);
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        const QStringList names = { QStringLiteral("小明"), QStringLiteral("王小红"), QStringLiteral("李，雷"),
            QStringLiteral("韩梅梅"), QStringLiteral("Tom汤姆"), QStringLiteral("张伟"), QStringLiteral("陈 静"),
            QStringLiteral("刘洋"), QStringLiteral("杨光"), QStringLiteral("赵磊") };
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(table.aRankName[size_t(k)], names[k]);
            QCOMPARE(table.aRankScore[size_t(k)], SortedScores[k]);
        }
        QCOMPARE(table.rank(750), 2);
        QVERIFY(table.writeFile(folder.file(), QStringLiteral("小红"), 750, 2));
        QCOMPARE(folder.bytes(), fixture(QStringLiteral("chinese-names-after-750.tmp")));
    }

    // The extreme scores are written in decimal and read back unchanged.
    void extremeScoresComeBackUnchanged_data()
    {
        QTest::addColumn<int>("score");
        QTest::newRow("highest") << 32767;
        QTest::newRow("lowest") << -32768;
    }
    void extremeScoresComeBackUnchanged()
    {
        QFETCH(int, score);
        Folder folder;
        RankTable table;
        QVERIFY(table.createFile(folder.file()));
        QVERIFY(table.writeFile(folder.file(), QStringLiteral("a"), score, 0));
        QVERIFY(folder.bytes().startsWith(QByteArray("a,") + QByteArray::number(score) + "\r\n"));
        RankTable readBack;
        QCOMPARE(readBack.readFile(folder.file()), RankTable::Reading::Read);
        QCOMPARE(readBack.aRankScore[0], score);
    }

    // A file of exactly MaxFileBytes is still read.
    void aFileAtTheSizeLimitIsRead()
    {
        Folder folder;
        folder.put("a,1\r\n" + QByteArray(RankTable::MaxFileBytes - 5, 'x'));
        RankTable table = filledTable();
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        QCOMPARE(table.aRankName[0], QStringLiteral("a"));
        QCOMPARE(table.aRankName[1], QStringLiteral("old 1"));
    }

    // A write that cannot be made says so and leaves the old file as it was.
    void aFailedWriteIsReported_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("name");
        QTest::newRow("the folder is gone") << QStringLiteral("gone") << QStringLiteral("Tom");
        QTest::newRow("a folder in the file's place") << QStringLiteral("folder") << QStringLiteral("Tom");
        QTest::newRow("a name the file cannot hold") << QString() << QStringLiteral("To,m");
    }
    void aFailedWriteIsReported()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, name);
        Folder folder;
        folder.put(sortedFile());
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        QString file = folder.file();
        if (obstacle == QStringLiteral("gone"))
            file = folder.dir.filePath(QStringLiteral("gone/tivro1.tmp"));
        if (obstacle == QStringLiteral("folder")) {
            QVERIFY(QFile::remove(file));
            QVERIFY(QDir(folder.dir.path()).mkdir(QStringLiteral("tivro1.tmp")));
        }
        QVERIFY(!table.writeFile(file, name, 1000, 0));
        if (obstacle.isEmpty())
            QCOMPARE(folder.bytes(), sortedFile());
        QCOMPARE(folder.entries(), QStringList(QStringLiteral("tivro1.tmp")));
    }

    // A name can be saved only if it comes back unchanged: no ASCII comma, no control characters and nothing
    // GBK cannot encode. Each name that passes does come back unchanged.
    void onlyNamesTheFileCanHoldPass_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("holds");
        QTest::newRow("Chinese") << QStringLiteral("小明") << true;
        QTest::newRow("ASCII") << QStringLiteral("Tom") << true;
        QTest::newRow("blanks") << QStringLiteral("   ") << true;
        QTest::newRow("full-width comma") << QStringLiteral("李，雷") << true;
        QTest::newRow("full-width letters and punctuation") << QStringLiteral("ＡＢ！") << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("ASCII comma") << QStringLiteral("To,m") << false;
        QTest::newRow("CR") << QStringLiteral("To\rm") << false;
        QTest::newRow("LF") << QStringLiteral("To\nm") << false;
        QTest::newRow("tab") << QStringLiteral("To\tm") << false;
        QTest::newRow("DEL") << QStringLiteral("To\x7fm") << false;
        QTest::newRow("C1 control") << QString(QChar(0x85)) << false;
        QTest::newRow("Thai") << QStringLiteral("ก") << false;
        QTest::newRow("Hangul") << QStringLiteral("한") << false;
        QTest::newRow("emoji, outside the basic plane") << QStringLiteral("小😀") << false;
        QTest::newRow("replacement character") << QString(QChar(0xfffd)) << false;
    }
    void onlyNamesTheFileCanHoldPass()
    {
        QFETCH(QString, name);
        QFETCH(bool, holds);
        QCOMPARE(RankTable::canHoldName(name), holds);
        if (!holds)
            return;
        Folder folder;
        RankTable table;
        QVERIFY(table.createFile(folder.file()));
        QVERIFY(table.writeFile(folder.file(), name, 5, 0));
        RankTable readBack;
        QCOMPARE(readBack.readFile(folder.file()), RankTable::Reading::Read);
        QCOMPARE(readBack.aRankName[0], name);
        QCOMPARE(readBack.aRankScore[0], 5);
    }

    // Two games that read the same file save one after the other: the second reads the file again under the
    // lock and puts its entry in among what the first saved, so both are kept, in score order. A score that the
    // first game's entry has pushed out of the ten is not saved.
    void aSecondGameSavesAmongTheFirstGamesEntry_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<RankTable::Saving>("saving");
        QTest::addColumn<QStringList>("lines");
        const QStringList sorted = sortedLines();
        const QString a = QStringLiteral("AAA,%1");
        const QString b = QStringLiteral("BBB,%1");
        QTest::newRow("the second below the first")
            << 750 << 740 << RankTable::Saving::Saved
            << sorted.mid(0, 2) + QStringList({ a.arg(750), b.arg(740) }) + sorted.mid(2, 6);
        QTest::newRow("the second above the first")
            << 750 << 760 << RankTable::Saving::Saved
            << sorted.mid(0, 2) + QStringList({ b.arg(760), a.arg(750) }) + sorted.mid(2, 6);
        QTest::newRow("the same score goes below the first")
            << 750 << 750 << RankTable::Saving::Saved
            << sorted.mid(0, 2) + QStringList({ a.arg(750), b.arg(750) }) + sorted.mid(2, 6);
        QTest::newRow("the second no longer earns a place")
            << 60 << 51 << RankTable::Saving::NoPlace << sorted.mid(0, 9) + QStringList(a.arg(60));
    }
    void aSecondGameSavesAmongTheFirstGamesEntry()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(RankTable::Saving, saving);
        QFETCH(QStringList, lines);
        Folder folder;
        folder.put(sortedFile());
        RankTable a;
        RankTable b;
        QCOMPARE(a.readFile(folder.file()), RankTable::Reading::Read);
        QCOMPARE(b.readFile(folder.file()), RankTable::Reading::Read);
        QCOMPARE(a.saveEntry(folder.file(), QStringLiteral("AAA"), first, a.rank(first)), RankTable::Saving::Saved);
        QCOMPARE(b.saveEntry(folder.file(), QStringLiteral("BBB"), second, b.rank(second)), saving);
        QCOMPARE(folder.bytes(), crlf(lines));
        QCOMPARE(b.aRankName[2], QStringLiteral("p3")); // the table read at the opening is not changed
    }

    // The first game ever takes the first place, whatever its score, as long as the file is as its opening
    // created it; once another game has saved into it, the score is ranked like any other.
    void theFirstGameKeepsTheFirstPlaceWhileTheCreatedFileIsUnchanged_data()
    {
        QTest::addColumn<bool>("anotherGameSaved");
        QTest::addColumn<RankTable::Saving>("saving");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray zeros = QByteArray("0,0\r\n").repeated(9);
        QTest::newRow("unchanged") << false << RankTable::Saving::Saved << QByteArray("Tom,0\r\n") + zeros;
        QTest::newRow("another game saved 0") << true << RankTable::Saving::NoPlace << QByteArray("Ann,0\r\n") + zeros;
    }
    void theFirstGameKeepsTheFirstPlaceWhileTheCreatedFileIsUnchanged()
    {
        QFETCH(bool, anotherGameSaved);
        QFETCH(RankTable::Saving, saving);
        QFETCH(QByteArray, bytes);
        Folder folder;
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Missing);
        QVERIFY(table.createFile(folder.file()));
        if (anotherGameSaved) {
            RankTable other;
            QVERIFY(other.createFile(folder.file()));
            QCOMPARE(other.saveEntry(folder.file(), QStringLiteral("Ann"), 0, 0), RankTable::Saving::Saved);
        }
        QCOMPARE(table.saveEntry(folder.file(), QStringLiteral("Tom"), 0, 0), saving);
        QCOMPARE(folder.bytes(), bytes);
    }

    // A line whose name is no GBK is an entry like any other: it keeps its place, is ranked by its score, and
    // every save writes its bytes back as they were, moved down when an entry goes above it; as the former
    // tenth it drops out. The names are in GBK, the UTF-8 and stray bytes put in by hand.
    void aLineThatIsNoGbkKeepsItsBytesThroughASave_data()
    {
        QTest::addColumn<int>("fcount");
        QTest::addColumn<int>("nRank");
        QTest::newRow("first place, above every such line") << 1000 << 0;
        QTest::newRow("between them") << 850 << 2;
        QTest::newRow("below them") << 250 << 8;
        QTest::newRow("in the place of the tenth, such a line") << 100 << 9;
    }
    void aLineThatIsNoGbkKeepsItsBytesThroughASave()
    {
        QFETCH(int, fcount);
        QFETCH(int, nRank);
        const QByteArray before = fixture(QStringLiteral("undecodable.tmp"));
        QVERIFY(!before.isEmpty());
        Folder folder;
        folder.put(before);
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        QCOMPARE(table.aRankName[1], QString());
        QCOMPARE(table.aRankScore[1], 900);
        QCOMPARE(table.aRankScore[5], 550);
        QCOMPARE(table.rank(fcount), nRank);
        QCOMPARE(
            table.saveEntry(folder.file(), QStringLiteral("小红"), fcount, int16_t(nRank)), RankTable::Saving::Saved);
        QList<QByteArray> lines = linesOf(before);
        lines.insert(nRank, "\xd0\xa1\xba\xec," + QByteArray::number(fcount)); // 小红 in code page 936
        lines.removeLast();
        QCOMPARE(folder.bytes(), crlf(lines));
        if (fcount == 850)
            QCOMPARE(folder.bytes(), fixture(QStringLiteral("undecodable-after-850.tmp")));
    }

    // A line whose score cannot be read ranks as 0, whatever a file read earlier in the run held in its slot,
    // and every save writes it back byte for byte, moved down one when an entry goes above it.
    void aLineWithAnUnreadableScoreKeepsItsBytesAcrossGames_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("above the highest score") << QByteArray("b,32768");
        QTest::newRow("far too many digits") << QByteArray("c,99999999999");
        QTest::newRow("blank before the score") << QByteArray("e, 5");
        QTest::newRow("blank after the score") << QByteArray("f,5 ");
        QTest::newRow("two signs") << QByteArray("g,--1");
        QTest::newRow("hexadecimal") << QByteArray("i,0x10");
        QTest::newRow("no comma, no number") << QByteArray("Tom");
        QTest::newRow("empty line") << QByteArray();
    }
    void aLineWithAnUnreadableScoreKeepsItsBytesAcrossGames()
    {
        QFETCH(QByteArray, line);
        Folder folder;
        folder.put(crlf(QList<QByteArray>({ "a,900", "x,77", "y,5" })));
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        const QList<QByteArray> lines
            = { "a,900", line, "y,5", "p4,4", "p5,3", "p6,2", "p7,1", "p8,1", "p9,1", "p10,1" };
        folder.put(crlf(lines));
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        QCOMPARE(table.aRankScore[1], 0);
        QCOMPARE(table.rank(1000), 0);
        QCOMPARE(table.saveEntry(folder.file(), QStringLiteral("Tom"), 1000, 0), RankTable::Saving::Saved);
        QCOMPARE(folder.bytes(), crlf(QList<QByteArray>({ "Tom,1000" }) + lines.mid(0, 9)));
    }

    // A file whose lines end with CR alone holds ten entries like any other: a save keeps nine of them and
    // writes every line with CR LF.
    void aFileWithCrLineEndsKeepsItsEntriesThroughASave()
    {
        Folder folder;
        folder.put(sortedLines().join(u'\r').toLatin1() + '\r');
        RankTable table;
        QCOMPARE(table.readFile(folder.file()), RankTable::Reading::Read);
        QCOMPARE(table.aRankName[9], QStringLiteral("p10"));
        QCOMPARE(table.rank(750), 2);
        QCOMPARE(table.saveEntry(folder.file(), QStringLiteral("Tom"), 750, 2), RankTable::Saving::Saved);
        QCOMPARE(folder.bytes(),
            crlf(sortedLines().mid(0, 2) + QStringList(QStringLiteral("Tom,750")) + sortedLines().mid(2, 7)));
    }
};

QTEST_GUILESS_MAIN(RankTableTest)
#include "tst_ranktable.moc"
