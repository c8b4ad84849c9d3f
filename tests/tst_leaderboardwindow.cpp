// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The leaderboard window: what it shows at opening, the name entry, saving, closing, and the game window.
#include "controls/Timer.h"
#include "leaderboard/Form3.h"
#include "leaderboard/Form3Controls.h"
#include "leaderboard/RankTable.h"
#include "platform/core/SafeFile.h"
#include "resources/ResourceIds.h"
#include "tests/LeaderboardFixture.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QPointer>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString Congratulation = QStringLiteral("恭喜恭喜!您上榜了。您的大名:");
const QString Title = QStringLiteral("排行榜");

// What an input method sends: a composition shown in the box, then the committed text.
void compose(QWidget &box, const QString &preedit)
{
    QInputMethodEvent event(preedit, {});
    QCoreApplication::sendEvent(&box, &event);
}
void commit(QWidget &box, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(&box, &event);
}

} // namespace

class LeaderboardWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A window of its own, owned by the game window but not its child: caption "排行榜", a fixed white 312 x 339 client
    // area, a close box only, regular 9-point "宋体" for the controls without a font of their own, and closing
    // it alone does not end the program.
    void theWindowIsAFixedWhiteWindowOfItsOwn()
    {
        LeaderboardFixture board;
        board.open(0);
        const Form3 &form = board.form;
        QCOMPARE(form.windowTitle(), Title);
        QCOMPARE(form.size(), QSize(312, 339));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(form.isWindow());
        QVERIFY(!form.parentWidget());
        QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
        QCOMPARE(form.windowHandle()->transientParent(), board.game.windowHandle()); // owned by the game window
        QVERIFY(!form.testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(form.autoFillBackground());
        const QFont rowFont = board.c().Label1(5).font();
        QCOMPARE(rowFont.family(), QStringLiteral("宋体"));
        QCOMPARE(rowFont.pointSize(), 9);
        QVERIFY(!rowFont.bold());
        QCOMPARE(board.c().Command1.font(), rowFont);
        QVERIFY(!board.game.isEnabled());
        QVERIFY(form.isEnabled()); // the disabled game window does not disable it
    }

    // The controls of the name entry sit where they belong; Labt is red bold 9-point Song on white, centred.
    void theNameEntrySitsWhereItBelongs()
    {
        LeaderboardFixture board;
        board.open(0);
        const Form3Controls &c = board.c();
        QCOMPARE(c.Labt.geometry(), QRect(32, 24, 209, 25));
        QCOMPARE(c.Text1.geometry(), QRect(32, 48, 217, 25));
        QCOMPARE(c.Command1.geometry(), QRect(256, 48, 41, 25));
        QCOMPARE(c.Command1.text(), QStringLiteral("确认"));
        QCOMPARE(c.Labt.font().family(), QStringLiteral("宋体"));
        QCOMPARE(c.Labt.font().pointSize(), 9);
        QVERIFY(c.Labt.font().bold());
        QCOMPARE(c.Labt.palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(c.Labt.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(c.Labt.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    // A score that earns a place gets the congratulation, the name entry with the focus, and the tune; one
    // that does not gets the title "排行榜", no entry, no button and the short sound. Both play in the
    // background.
    void theEntryIsOfferedOnlyToAScoreThatEarnsAPlace_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("entry");
        QTest::addColumn<int>("sound");
        QTest::newRow("first place") << 1000 << true << ResourceId::Tune;
        QTest::newRow("tenth place") << 51 << true << ResourceId::Tune;
        QTest::newRow("ties the tenth place") << 50 << false << ResourceId::NoPlaceSound;
        QTest::newRow("below the tenth place") << 0 << false << ResourceId::NoPlaceSound;
    }
    void theEntryIsOfferedOnlyToAScoreThatEarnsAPlace()
    {
        QFETCH(int, score);
        QFETCH(bool, entry);
        QFETCH(int, sound);
        LeaderboardFixture board;
        board.put(sortedFile());
        board.open(score);
        const Form3Controls &c = board.c();
        QCOMPARE(c.Labt.text(), entry ? Congratulation : Title);
        QCOMPARE(!c.Text1.isHidden(), entry);
        QCOMPARE(!c.Command1.isHidden(), entry);
        if (entry)
            QCOMPARE(board.form.focusWidget(), &c.Text1);
        QCOMPARE(board.soundIds(), QList<int>({ sound }));
        QCOMPARE(board.sound.requests()[0].mode, PlayMode::Background);
        QCOMPARE(board.bytes(), sortedFile());
    }

    // Each opening lists exactly ten rows, names at Left 32 and scores at Left 160, Tops 80 to 296: the file as
    // read, without the game just ended, and of a longer file only the first ten lines.
    void tenRowsListTheFileAsRead_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("score");
        QTest::newRow("a score that enters is not listed") << 10 << 1000;
        QTest::newRow("a score that does not enter") << 10 << 0;
        QTest::newRow("a file of twelve lines") << 12 << 0;
    }
    void tenRowsListTheFileAsRead()
    {
        QFETCH(int, lines);
        QFETCH(int, score);
        LeaderboardFixture board;
        board.put(sortedFile(lines));
        board.open(score);
        const Form3Controls &c = board.c();
        QCOMPARE(c.Label1.count(), 10);
        QCOMPARE(c.Label2.count(), 10);
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(c.Label1(k).geometry(), QRect(32, 80 + 24 * k, 81, 25));
            QCOMPARE(c.Label2(k).geometry(), QRect(160, 80 + 24 * k, 89, 25));
            QCOMPARE(c.Label1(k).text(), QStringLiteral("p%1").arg(k + 1));
            QCOMPARE(c.Label2(k).text(), QString::number(SortedScores[k]));
            QVERIFY(!c.Label1(k).isHidden() && !c.Label2(k).isHidden());
            QCOMPARE(c.Label1(k).palette().color(QPalette::Window), QColor(Qt::white));
            QVERIFY(c.Label2(k).autoFillBackground());
        }
    }

    // The first game ever (no file) creates ten lines "0,0" in the program's folder, offers the entry even to a
    // score of 0, lists ten rows "0" / 0 and plays no sound.
    void theFirstGameEverOffersTheEntryEvenToZero()
    {
        LeaderboardFixture board;
        board.open(0);
        QCOMPARE(board.bytes(), QByteArray("0,0\r\n").repeated(10));
        const Form3Controls &c = board.c();
        QCOMPARE(c.Labt.text(), Congratulation);
        QVERIFY(!c.Text1.isHidden());
        QVERIFY(!c.Command1.isHidden());
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(c.Label1(k).text(), QStringLiteral("0"));
            QCOMPARE(c.Label2(k).text(), QStringLiteral("0"));
        }
        for (const auto &request : board.sound.requests())
            QVERIFY(request.wav.isEmpty());
    }

    // When the file has been created, the sound of the last opening of this run that loaded one plays again.
    void aCreatedFilePlaysTheEarlierOpeningsSoundAgain_data()
    {
        QTest::addColumn<int>("firstScore");
        QTest::addColumn<int>("sound");
        QTest::newRow("after a place") << 1000 << ResourceId::Tune;
        QTest::newRow("after no place") << 0 << ResourceId::NoPlaceSound;
    }
    void aCreatedFilePlaysTheEarlierOpeningsSoundAgain()
    {
        QFETCH(int, firstScore);
        QFETCH(int, sound);
        LeaderboardFixture board;
        board.put(sortedFile());
        board.open(firstScore);
        board.form.close();
        QVERIFY(QFile::remove(board.file()));
        board.open(0);
        QCOMPARE(board.soundIds(), QList<int>({ sound, sound }));
        QCOMPARE(board.sound.requests()[1].mode, PlayMode::Background);
    }

    // Enter in an empty name entry does nothing: the window stays open and the file unchanged.
    void enterOnAnEmptyNameDoesNothing()
    {
        LeaderboardFixture board;
        board.put(sortedFile());
        board.open(1000);
        QTest::keyClick(&board.c().Text1, Qt::Key_Return);
        QVERIFY(board.form.isVisible());
        QVERIFY(board.form.controls());
        QVERIFY(!board.game.isEnabled());
        QCOMPARE(board.bytes(), sortedFile());
    }

    // Enter or "确认" with a name saves it, exactly as typed (blanks too), at its place, enables the game window
    // and closes the window with all its controls.
    void confirmingANameSavesItAndCloses_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("name");
        QTest::newRow("Enter") << true << QStringLiteral("Tom");
        QTest::newRow("确认") << false << QStringLiteral("Tom");
        QTest::newRow("blanks, by Enter") << true << QStringLiteral("   ");
        QTest::newRow("blanks, by 确认") << false << QStringLiteral(" ");
    }
    void confirmingANameSavesItAndCloses()
    {
        QFETCH(bool, byEnter);
        QFETCH(QString, name);
        LeaderboardFixture board;
        board.put(sortedFile());
        board.open(750);
        Form3Controls &c = board.c();
        QPointer<QWidget> entry = &c.Text1;
        QPointer<QWidget> lastRow = &c.Label2(9);
        QTest::keyClicks(&c.Text1, name);
        QCOMPARE(c.Text1.text(), name);
        if (byEnter)
            QTest::keyClick(&c.Text1, Qt::Key_Return);
        else
            QTest::mouseClick(&c.Command1, Qt::LeftButton);
        QVERIFY(!board.form.isVisible());
        QVERIFY(board.game.isEnabled());
        QVERIFY(!board.form.controls());
        deleteDeferredWidgets();
        QVERIFY(!entry && !lastRow);
        const QList<QByteArray> lines = board.bytes().split('\n');
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines[2], name.toLatin1() + ",750\r");
        QCOMPARE(lines[9], QByteArray("p9,100\r"));
    }

    // A Chinese name comes through the input method, is saved in GBK (code page 936's bytes for "小明") and
    // read back at the next opening.
    void aChineseNameComesThroughTheInputMethod()
    {
        LeaderboardFixture board;
        board.put(sortedFile());
        board.open(1000);
        QLineEdit &text = board.c().Text1;
        QVERIFY(text.testAttribute(Qt::WA_InputMethodEnabled));
        compose(text, QStringLiteral("xiaoming"));
        QCOMPARE(text.text(), QString());
        commit(text, QStringLiteral("小明"));
        QCOMPARE(text.text(), QStringLiteral("小明"));
        QTest::keyClick(&text, Qt::Key_Return);
        QVERIFY(board.bytes().startsWith("\xd0\xa1\xc3\xf7,1000\r\np1,900\r\n"));
        board.open(0);
        QCOMPARE(board.c().Label1(0).text(), QStringLiteral("小明"));
    }

    // What the file cannot hold is refused as it is typed: an ASCII comma is not taken, and an input-method
    // commit with a character GBK lacks is refused as a whole.
    void aNameTheFileCannotHoldIsRefusedAsItIsTyped()
    {
        LeaderboardFixture board;
        board.open(0);
        QLineEdit &text = board.c().Text1;
        QTest::keyClicks(&text, QStringLiteral("To,m"));
        QCOMPARE(text.text(), QStringLiteral("Tom"));
        commit(text, QStringLiteral("小😀"));
        QCOMPARE(text.text(), QStringLiteral("Tom"));
        commit(text, QStringLiteral("小明"));
        QCOMPARE(text.text(), QStringLiteral("Tom小明"));
    }

    // The close box saves nothing: the file keeps what it held, or the ten lines it was created with; the game
    // window is enabled again.
    void theCloseBoxSavesNothing_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("a file that was read") << sortedFile();
        QTest::newRow("a file that was created") << QByteArray();
    }
    void theCloseBoxSavesNothing()
    {
        QFETCH(QByteArray, before);
        LeaderboardFixture board;
        if (!before.isEmpty())
            board.put(before);
        board.open(1000);
        QTest::keyClicks(&board.c().Text1, QStringLiteral("Tom"));
        board.form.close();
        QVERIFY(!board.form.isVisible());
        QVERIFY(board.game.isEnabled());
        QCOMPARE(board.bytes(), before.isEmpty() ? QByteArray("0,0\r\n").repeated(10) : before);
    }

    // A failed write says so in Labt and keeps the window open with the name: confirming again once the file
    // can be written saves it, and closing enables the game window as usual.
    void aFailedWriteIsReportedAndTheWindowStaysUsable_data()
    {
        QTest::addColumn<bool>("retry");
        QTest::newRow("then confirmed again") << true;
        QTest::newRow("then closed") << false;
    }
    void aFailedWriteIsReportedAndTheWindowStaysUsable()
    {
        QFETCH(bool, retry);
        LeaderboardFixture board;
        board.put(sortedFile());
        board.open(1000);
        const QDir folder(board.dir.path());
        QVERIFY(QFile::remove(board.file()));
        QVERIFY(folder.mkdir(QStringLiteral("tivro1.tmp"))); // no file can take its place
        Form3Controls &c = board.c();
        QTest::keyClicks(&c.Text1, QStringLiteral("Tom"));
        QTest::keyClick(&c.Text1, Qt::Key_Return);
        QCOMPARE(c.Labt.text(), QStringLiteral("保存失败"));
        QVERIFY(board.form.isVisible());
        QVERIFY(!board.game.isEnabled());
        QCOMPARE(c.Text1.text(), QStringLiteral("Tom"));
        QVERIFY(folder.rmdir(QStringLiteral("tivro1.tmp")));
        if (retry) {
            QTest::mouseClick(&c.Command1, Qt::LeftButton);
            QVERIFY(board.bytes().startsWith("Tom,1000\r\np1,900\r\n"));
        } else {
            board.form.close();
            QVERIFY(!QFile::exists(board.file()));
        }
        QVERIFY(!board.form.isVisible());
        QVERIFY(board.game.isEnabled());
    }

    // A file that exists but cannot be read is kept: the window lists the table as it was held and takes no
    // name.
    void anUnreadableFileIsListedAsHeldAndKept()
    {
        LeaderboardFixture board;
        board.put(sortedFile());
        board.open(0);
        board.form.close();
        QVERIFY(QFile::remove(board.file()));
        QVERIFY(QDir(board.dir.path()).mkdir(QStringLiteral("tivro1.tmp")));
        board.open(1000);
        const Form3Controls &c = board.c();
        QCOMPARE(c.Labt.text(), Title);
        QVERIFY(c.Text1.isHidden());
        QVERIFY(c.Command1.isHidden());
        QCOMPARE(c.Label1(0).text(), QStringLiteral("p1"));
        QCOMPARE(c.Label2(9).text(), QStringLiteral("50"));
        QVERIFY(QFileInfo(board.file()).isDir());
    }

    // The controls are created afresh at each opening: what was typed before is gone. So is the native window,
    // with its backing store: a closed window holds none.
    void eachOpeningHasFreshControls()
    {
        LeaderboardFixture board;
        board.put(sortedFile());
        board.open(1000);
        QPointer<QWidget> entry = &board.c().Text1;
        QTest::keyClicks(&board.c().Text1, QStringLiteral("Tom"));
        QVERIFY(board.form.windowHandle() != nullptr);
        board.form.close();
        QCoreApplication::processEvents();
        QVERIFY(board.form.windowHandle() == nullptr);
        deleteDeferredWidgets();
        QVERIFY(!entry);
        board.open(1000);
        QVERIFY(board.form.windowHandle() != nullptr);
        QVERIFY(board.form.isVisible());
        QCOMPARE(board.c().Text1.text(), QString());
        QCOMPARE(board.c().Label1.count(), 10);
    }

    // Showing the window again while it is open only raises it: what was typed stays, the name is saved with the
    // score and in the leaderboard of the opening, and the game window stays disabled until it closes.
    void showingAnOpenWindowAgainKeepsWhatWasTyped()
    {
        LeaderboardFixture board;
        board.put(sortedFile());
        board.open(1000);
        QTest::keyClicks(&board.c().Text1, QStringLiteral("Tom"));
        board.form.Show(board.gate, board.sPath(), 2, 10);
        QCOMPARE(board.form.score(), 1000);
        QCOMPARE(board.form.leaderboardNumber(), 1);
        QCOMPARE(board.c().Text1.text(), QStringLiteral("Tom"));
        QCOMPARE(board.c().Labt.text(), Congratulation);
        QCOMPARE(board.soundIds(), QList<int>({ ResourceId::Tune }));
        QVERIFY(!board.game.isEnabled());
        QTest::keyClick(&board.c().Text1, Qt::Key_Return);
        QVERIFY(!board.form.isVisible());
        QVERIFY(board.game.isEnabled());
        QCOMPARE(board.bytes(), crlf(QStringList(QStringLiteral("Tom,1000")) + sortedLines().mid(0, 9)));
    }

    void theFocusedButtonConfirms_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    // Tab from the name to 确认 and Return, Enter or Space confirms the name, as a click on it does.
    void theFocusedButtonConfirms()
    {
        QFETCH(int, key);
        LeaderboardFixture board;
        board.put(sortedFile());
        board.open(1000);
        board.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&board.form));
        QTest::keyClicks(&board.c().Text1, QStringLiteral("Tom"));
        QTest::keyClick(&board.c().Text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &board.c().Command1);
        QTest::keyClick(&board.c().Command1, Qt::Key(key));
        QVERIFY(!board.form.isVisible());
        QVERIFY(board.bytes().startsWith("Tom,1000\r\np1,900\r\n"));
    }

    // Two games end with the name entry open on one file: each confirmation reads the file again, so the
    // second keeps the first one's entry and both are listed, ranked, at the next opening.
    void twoWindowsConfirmingOneAfterTheOtherKeepBothNames_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QStringList>("lines");
        const QStringList sorted = sortedLines();
        QTest::newRow("the second ranks below the first") << 750 << 740
                                                          << sorted.mid(0, 2)
                + QStringList({ QStringLiteral("AAA,750"), QStringLiteral("BBB,740") }) + sorted.mid(2, 6);
        QTest::newRow("the second ranks above the first") << 750 << 760
                                                          << sorted.mid(0, 2)
                + QStringList({ QStringLiteral("BBB,760"), QStringLiteral("AAA,750") }) + sorted.mid(2, 6);
    }
    void twoWindowsConfirmingOneAfterTheOtherKeepBothNames()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QStringList, lines);
        LeaderboardFixture a;
        a.put(sortedFile());
        LeaderboardFixture b;
        b.form.Show(b.gate, a.sPath(), 1, second);
        a.open(first);
        QTest::keyClicks(&a.c().Text1, QStringLiteral("AAA"));
        QTest::keyClick(&a.c().Text1, Qt::Key_Return);
        QTest::keyClicks(&b.c().Text1, QStringLiteral("BBB"));
        QTest::keyClick(&b.c().Text1, Qt::Key_Return);
        QVERIFY(!a.form.isVisible() && !b.form.isVisible());
        QVERIFY(a.game.isEnabled() && b.game.isEnabled());
        QCOMPARE(a.bytes(), crlf(lines));
        a.open(0);
        for (int k = 0; k < 10; ++k)
            QCOMPARE(a.c().Label1(k).text() + u',' + a.c().Label2(k).text(), lines[k]);
    }

    // A name whose place another game's entry has taken since the opening is not dropped without a word: the
    // window stays open, lists the leaderboard as it now stands, says that it has just changed and plays the
    // short sound; the file keeps the other game's entry, and the close box ends the window.
    void aNameThatLosesItsPlaceIsToldSo_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QByteArray>("after");
        const QByteArray zeros = QByteArray("a,0\r\n").repeated(9);
        QTest::newRow("pushed out by a higher score")
            << sortedFile() << 60 << 51 << crlf(sortedLines().mid(0, 9) + QStringList(QStringLiteral("AAA,60")));
        QTest::newRow("two games of 0 offered the last place") << zeros + "z,-1\r\n" << 0 << 0 << zeros + "AAA,0\r\n";
    }
    void aNameThatLosesItsPlaceIsToldSo()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QByteArray, after);
        LeaderboardFixture a;
        a.put(before);
        LeaderboardFixture b;
        b.form.Show(b.gate, a.sPath(), 1, second);
        a.open(first);
        QTest::keyClicks(&a.c().Text1, QStringLiteral("AAA"));
        QTest::keyClick(&a.c().Text1, Qt::Key_Return);
        const Form3Controls &c = b.c();
        QTest::keyClicks(&b.c().Text1, QStringLiteral("BBB"));
        QTest::keyClick(&b.c().Text1, Qt::Key_Return);
        QVERIFY(b.form.isVisible());
        QVERIFY(!b.game.isEnabled());
        QCOMPARE(c.Labt.text(), QStringLiteral("排行榜刚变了,这次没能上榜。"));
        QVERIFY(c.Text1.isHidden());
        QVERIFY(c.Command1.isHidden());
        QCOMPARE(b.soundIds().last(), ResourceId::NoPlaceSound);
        QCOMPARE(a.bytes(), after);
        const QList<QByteArray> lines = after.split('\n');
        for (int k = 0; k < 10; ++k)
            QCOMPARE((c.Label1(k).text() + u',' + c.Label2(k).text()).toLatin1() + '\r', lines[k]);
        b.form.close();
        QVERIFY(b.game.isEnabled());
        QCOMPARE(a.bytes(), after);
    }

    // While another game holds the lock, a confirmation does not block the window: it tries again every 100 ms,
    // the window's timers go on ticking and further confirmations do nothing. Once the lock is free the name is
    // saved, once; after ten seconds the window gives up with 保存失败 and a later confirmation saves.
    void aHeldLockIsWaitedForWithoutBlockingTheWindow_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<bool>("saved");
        QTest::newRow("freed after three seconds") << 3000 << true;
        QTest::newRow("freed just in time") << 9950 << true;
        QTest::newRow("held for ten seconds") << 10000 << false;
    }
    void aHeldLockIsWaitedForWithoutBlockingTheWindow()
    {
        QFETCH(int, heldMs);
        QFETCH(bool, saved);
        LeaderboardFixture board;
        board.put(sortedFile());
        board.open(1000);
        auto held = std::make_unique<SafeFile::Lock>(board.file() + QStringLiteral(".lock"));
        QVERIFY(held->isHeld());
        int ticks = 0;
        Timer other(board.clock, 50, [&ticks] { ++ticks; });
        other.start();
        Form3Controls &c = board.c();
        QTest::keyClicks(&c.Text1, QStringLiteral("Tom"));
        for (int press = 0; press < 5; ++press) {
            QTest::keyClick(&c.Text1, Qt::Key_Return);
            board.clock.advance(heldMs / 5 - 1);
        }
        board.clock.advance(heldMs % 5 + 5);
        QCOMPARE(ticks, heldMs / 50);
        QCOMPARE(c.Labt.text(), saved ? Congratulation : QStringLiteral("保存失败"));
        QVERIFY(board.form.isVisible());
        QCOMPARE(board.bytes(), sortedFile());
        held.reset();
        if (!saved)
            QTest::keyClick(&c.Text1, Qt::Key_Return);
        board.clock.advance(100);
        QVERIFY(!board.form.isVisible());
        QCOMPARE(board.bytes(), crlf(QStringList(QStringLiteral("Tom,1000")) + sortedLines().mid(0, 9)));
    }

#ifdef Q_OS_UNIX
    // Anything but a regular file in the leaderboard's place (a link, a FIFO, a folder) is a file that cannot
    // be read: the list as held, no name entry, the short sound, and it is never written. A FIFO does not
    // block the window.
    void somethingElseInTheFilesPlaceIsListedAsHeldAndNeverWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a link to another file") << QStringLiteral("link");
        QTest::newRow("a link to /dev/zero") << QStringLiteral("zero");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
    }
    void somethingElseInTheFilesPlaceIsListedAsHeldAndNeverWritten()
    {
        QFETCH(QString, kind);
        LeaderboardFixture board;
        LeaderboardFolder elsewhere;
        elsewhere.put(QByteArray("secret,32000\r\n"));
        if (kind == QStringLiteral("link"))
            QVERIFY(QFile::link(elsewhere.file(), board.file()));
        if (kind == QStringLiteral("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), board.file()));
        if (kind == QStringLiteral("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(board.file()).constData(), 0600), 0);
        alarm(10); // a window that blocks ends the test
        board.open(1000);
        alarm(0);
        const Form3Controls &c = board.c();
        QCOMPARE(c.Labt.text(), Title);
        QVERIFY(c.Text1.isHidden());
        QVERIFY(c.Command1.isHidden());
        QCOMPARE(c.Label1(0).text(), QString());
        QCOMPARE(board.soundIds(), QList<int>({ ResourceId::NoPlaceSound }));
        board.form.close();
        QCOMPARE(elsewhere.bytes(), QByteArray("secret,32000\r\n"));
        QCOMPARE(board.entries(), QStringList(QStringLiteral("tivro1.tmp")));
    }
#endif

    // A line whose name is no GBK is listed with an empty name and its score, in its place.
    void aLineThatIsNoGbkIsListedWithItsScore()
    {
        LeaderboardFixture board;
        board.put(fixture(QStringLiteral("undecodable.tmp")));
        board.open(0);
        QCOMPARE(board.c().Label1(0).text(), QStringLiteral("小明"));
        QCOMPARE(board.c().Label1(1).text(), QString());
        QCOMPARE(board.c().Label2(1).text(), QStringLiteral("900"));
        QCOMPARE(board.c().Label2(5).text(), QStringLiteral("550"));
    }

    // The last life of a game opens the leaderboard over the disabled game window; a confirmed name enables
    // the game window again, and the start button begins the next game.
    void theLastLifeOpensTheLeaderboardOverTheDisabledGame()
    {
        GameFixture game;
        game.startGame();
        for (int i = 0; i < 100 && game.form->state().bPlaying; ++i)
            game.clock.advance(1000);
        Form3 &leaderboard = game.form->LeaderboardWindow;
        QVERIFY(leaderboard.isVisible());
        QVERIFY(!game.form->isEnabled());
        QVERIFY(!leaderboard.controls()->Text1.isHidden()); // the first game ever
        game.click(game.form->PicB);
        QVERIFY(!game.form->state().bPlaying);
        QTest::keyClicks(&leaderboard.controls()->Text1, QStringLiteral("Tom"));
        QTest::keyClick(&leaderboard.controls()->Text1, Qt::Key_Return);
        QVERIFY(!leaderboard.isVisible());
        QVERIFY(game.form->isEnabled());
        QFile file(game.folder.filePath(QStringLiteral("tivro1.tmp")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Tom,0\r\n") + QByteArray("0,0\r\n").repeated(9));
        game.click(game.form->PicB);
        QVERIFY(game.form->state().bPlaying);
    }
};

QTEST_MAIN(LeaderboardWindowTest)
#include "tst_leaderboardwindow.moc"
