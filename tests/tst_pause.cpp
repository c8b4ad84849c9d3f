// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pause between boards, the faster question clock and the speaking face.
#include "resources/ResourceIds.h"
#include "tests/TestSupport.h"

#include <QTest>

class PauseTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The next board comes on the sixth tick of 500 ms after the board's last answer, on fresh pictures.
    void nextBoardComesAfterSixHalfSecondTicks()
    {
        GameFixture game;
        game.startGame();
        const int pictureBoxes = int(game.form->findChildren<PictureBox *>().size());
        game.finishBoard();
        game.clock.advance(2999);
        QCOMPARE(game.form->state().nPause, 5);
        QVERIFY(!game.form->LabelP(0).isVisible());
        QVERIFY(!game.form->Timer1.isEnabled());
        game.clock.advance(1);
        const GameState &s = game.form->state();
        QCOMPARE(s.nPause, 0);
        QCOMPARE(s.nQuestion, 0);
        QCOMPARE(s.nRepeat, 0);
        QCOMPARE(s.nTick, 1);
        QVERIFY(!game.form->Timer2.isEnabled());
        QVERIFY(game.form->Timer1.isEnabled());
        for (int k = 0; k <= 9; ++k)
            QVERIFY(game.form->LabelP(k).isVisible());
        QCOMPARE(int(game.form->findChildren<PictureBox *>().size()), pictureBoxes);
    }

    // The question clock runs 20 ms faster on every board: 200, 180, ... 40, then 20 from the tenth board on.
    void questionClockSpeedsUpToTwentyMilliseconds()
    {
        GameFixture game;
        game.startGame();
        QList<int> intervals { game.form->Timer1.interval() };
        for (int board = 2; board <= 12; ++board) {
            game.finishBoard();
            game.clock.advance(3000);
            intervals << game.form->Timer1.interval();
        }
        QCOMPARE(intervals, QList<int>({ 200, 180, 160, 140, 120, 100, 80, 60, 40, 20, 20, 20 }));
        // 50 ticks of 20 ms: one second per question.
        game.clock.advance(999);
        QCOMPARE(game.form->state().nLives, 5);
        game.clock.advance(1);
        QCOMPARE(game.form->state().nLives, 4);
    }

    void sceneAfterThePause_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("hintShown");
        QTest::newRow("level 0") << 0 << true;
        QTest::newRow("level 1") << 1 << false;
        QTest::newRow("level 2") << 2 << false;
        QTest::newRow("level 3") << 3 << false;
    }
    // After the pause the window shows the scene of the level; only level 0 shows the hint picture.
    void sceneAfterThePause()
    {
        QFETCH(int, level);
        QFETCH(bool, hintShown);
        GameFixture game;
        game.startGame();
        game.finishBoard();
        game.state().nLevel = int16_t(level);
        game.clock.advance(3000);
        QCOMPARE(game.form->backgroundPictureId(), ResourceId::SceneBase + level);
        QCOMPARE(game.form->Picz.isVisible(), hintShown);
    }

    void tuneAndNextBoard_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("cutOff");
        QTest::newRow("level 0") << 0 << true;
        QTest::newRow("level 2") << 2 << true;
        QTest::newRow("level 3") << 3 << false;
    }
    // The board-complete tune is cut off by the next board's first word on levels 0 to 2; level 3 speaks
    // nothing, so the tune plays on.
    void tuneAndNextBoard()
    {
        QFETCH(int, level);
        QFETCH(bool, cutOff);
        GameFixture game;
        game.startGame();
        game.finishBoard();
        game.state().nLevel = int16_t(level);
        game.sound.clear();
        game.clock.advance(3000);
        const QList<int> expected
            = cutOff ? QList<int> { ResourceId::WordSoundBase + game.targetWord() } : QList<int> {};
        QCOMPARE(game.soundIds(), expected);
    }

    // A press on the scene during the pause speaks the finished board's last word and shows the face.
    void pressDuringThePauseSpeaksTheLastWord()
    {
        GameFixture game;
        game.startGame();
        game.finishBoard();
        const QByteArray lastWord = game.form->state().aWordSound;
        game.clock.advance(1000);
        game.sound.clear();
        QTest::mouseClick(game.form.get(), Qt::LeftButton, {}, QPoint(200, 300));
        QCOMPARE(game.sound.requests().size(), 1);
        QCOMPARE(game.sound.requests()[0].wav, lastWord);
        QVERIFY(game.form->PicBoy(0).isVisible());
        game.clock.advance(800);
        QVERIFY(!game.form->PicBoy(0).isVisible());
    }

    void theFaceClosesWhereTheGameStopsItsTimer_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("faceShown");
        QTest::newRow("the game ends within 800 ms of a word") << QStringLiteral("game over") << 0 << false;
        QTest::newRow("a level-3 board follows a press on the scene") << QStringLiteral("pause") << 3 << false;
        QTest::newRow("a level-2 board speaks its first word") << QStringLiteral("pause") << 2 << true;
    }
    // Where the game stops Timerboy, at the end of a game and at a board's set-up, the face goes too: it is
    // shown again only by a word, which a level-3 board does not speak.
    void theFaceClosesWhereTheGameStopsItsTimer()
    {
        QFETCH(QString, when);
        QFETCH(int, level);
        QFETCH(bool, faceShown);
        GameFixture game;
        game.startGame();
        if (when == QStringLiteral("game over")) {
            game.answerRight();
            QVERIFY(game.form->PicBoy(0).isVisible());
            game.state().nLives = 1;
            game.answerWrong();
            QVERIFY(!game.form->state().bPlaying);
        } else {
            game.finishBoard();
            game.state().nLevel = int16_t(level);
            game.clock.advance(2500);
            QTest::mouseClick(game.form.get(), Qt::LeftButton, {}, QPoint(200, 300));
            QVERIFY(game.form->PicBoy(0).isVisible());
            game.clock.advance(500);
            QVERIFY(game.form->Timer1.isEnabled()); // the next board is in play
        }
        QCOMPARE(game.form->PicBoy(0).isVisible(), faceShown);
        QVERIFY(!game.form->PicBoy(1).isVisible());
        game.form->LeaderboardWindow.close();
    }

    // The face closes 800 ms after the last start of its timer: a new start restarts the countdown.
    void faceClosesEightHundredMillisecondsAfterTheLastWord()
    {
        GameFixture game;
        game.startGame();
        game.clock.advance(500);
        QTest::mouseClick(game.form.get(), Qt::LeftButton, {}, QPoint(200, 300));
        game.clock.advance(799);
        QVERIFY(game.form->PicBoy(0).isVisible());
        game.clock.advance(1);
        QVERIFY(!game.form->PicBoy(0).isVisible());
        QVERIFY(!game.form->PicBoy(1).isVisible());
        QVERIFY(!game.form->Timerboy.isEnabled());
    }
};

QTEST_MAIN(PauseTest)
#include "tst_pause.moc"
