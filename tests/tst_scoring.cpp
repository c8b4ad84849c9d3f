// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Right answers: the points with their speed bonus, the end of a board, the level rule and the score's ceiling.
#include "resources/ResourceIds.h"
#include "tests/TestSupport.h"

#include <QTest>

namespace {

// Lets the question clock tick until nTick reaches tick (Timer1 runs at 200 ms on the first board).
void waitUntilTick(GameFixture &game, int tick)
{
    game.clock.advance(200 * (tick - 1));
    QCOMPARE(game.form->state().nTick, tick);
}

} // namespace

class ScoringTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bonus_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("scoreBefore");
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("gained");
        QTest::newRow("tick 1") << 0 << 0 << 1 << 50 + 1000;
        QTest::newRow("tick 2") << 0 << 0 << 2 << 50 + 500;
        QTest::newRow("tick 3") << 0 << 0 << 3 << 50 + 333;
        QTest::newRow("tick 4") << 0 << 0 << 4 << 50 + 250;
        QTest::newRow("tick 5") << 0 << 0 << 5 << 50 + 200;
        QTest::newRow("tick 6") << 0 << 0 << 6 << 50 + 167;
        QTest::newRow("tick 10") << 0 << 0 << 10 << 50 + 100;
        QTest::newRow("tick 16, even score rounds down") << 0 << 0 << 16 << 50 + 62;
        QTest::newRow("tick 16, odd score rounds up") << 0 << 1 << 16 << 50 + 63;
        QTest::newRow("tick 25") << 0 << 0 << 25 << 50 + 40;
        QTest::newRow("tick 50") << 0 << 0 << 50 << 50 + 20;
        QTest::newRow("level 1, tick 1") << 1 << 0 << 1 << 60 + 1000;
        QTest::newRow("level 3, tick 16, even") << 3 << 0 << 16 << 80 + 62;
        QTest::newRow("level 2, tick 16, odd") << 2 << 3 << 16 << 70 + 63;
    }
    // A right answer scores 50 + 10 x level plus 1000 / nTick, the sum rounded half to even, and writes it.
    void bonus()
    {
        QFETCH(int, level);
        QFETCH(int, scoreBefore);
        QFETCH(int, tick);
        QFETCH(int, gained);
        GameFixture game;
        game.startGame();
        game.state().nLevel = int16_t(level);
        game.state().nScore = int16_t(scoreBefore);
        waitUntilTick(game, tick);
        game.answerRight();
        QCOMPARE(game.form->state().nScore, scoreBefore + gained);
        QCOMPARE(game.form->Label2.text(), QString::number(scoreBefore + gained));
        QCOMPARE(game.form->state().nTick, 1); // the next question's clock starts afresh
    }

    // The answer to a board's last question scores nothing; the board ends: pictures and hint hidden, the
    // tune started, the clock stopped and the pause begun.
    void lastAnswerScoresNothingAndEndsTheBoard()
    {
        GameFixture game;
        game.startGame();
        game.answerAllButTheLast();
        const int16_t score = game.form->state().nScore;
        game.sound.clear();
        game.answerRight();
        Form2 &form = *game.form;
        QCOMPARE(form.state().nScore, score);
        QCOMPARE(form.Label2.text(), QString::number(score));
        QCOMPARE(game.sounds(),
            GameFixture::Sounds(
                { { ResourceId::RightSound, PlayMode::Wait }, { ResourceId::Tune, PlayMode::Background } }));
        for (int k = 0; k <= 9; ++k)
            QVERIFY(!form.LabelP(k).isVisible());
        QVERIFY(!form.Picz.isVisible());
        QVERIFY(!form.Timer1.isEnabled());
        QVERIFY(form.Timer2.isEnabled());
    }

    // A right answer never hides the clicked picture.
    void rightAnswerLeavesEveryPictureShown()
    {
        GameFixture game;
        game.startGame();
        game.answerRight();
        for (int k = 0; k <= 9; ++k)
            QVERIFY(game.form->LabelP(k).isVisible());
    }

    void levelRule_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("levelStart");
        QTest::addColumn<int>("scored");
        QTest::addColumn<int>("newLevel");
        QTest::addColumn<bool>("startMoves");
        QTest::newRow("level 0, 2000: stays") << 0 << 0 << 2000 << 0 << false;
        QTest::newRow("level 0, 2001: rises") << 0 << 0 << 2001 << 1 << true;
        QTest::newRow("level 1, 2500: stays") << 1 << 1000 << 2500 << 1 << false;
        QTest::newRow("level 1, 2501: rises") << 1 << 1000 << 2501 << 2 << true;
        QTest::newRow("level 2, 3000: stays") << 2 << 5000 << 3000 << 2 << false;
        QTest::newRow("level 2, 3001: rises") << 2 << 5000 << 3001 << 3 << true;
        QTest::newRow("level 3, 3500: stays") << 3 << 9000 << 3500 << 3 << false;
        QTest::newRow("level 3, 3501: only the start moves") << 3 << 9000 << 3501 << 3 << true;
        QTest::newRow("negative since the start: stays") << 0 << 3000 << -500 << 0 << false;
    }
    // At a board's end the level rises when the points since the level began exceed 2000 + 500 x level,
    // never above 3; the level's start then moves up to the score.
    void levelRule()
    {
        QFETCH(int, level);
        QFETCH(int, levelStart);
        QFETCH(int, scored);
        QFETCH(int, newLevel);
        QFETCH(bool, startMoves);
        GameFixture game;
        game.startGame();
        game.state().nLevel = int16_t(level);
        game.answerAllButTheLast();
        game.state().nLevelStart = int16_t(levelStart);
        game.state().nScore = int16_t(levelStart + scored);
        game.answerRight();
        QCOMPARE(game.form->state().nLevel, newLevel);
        QCOMPARE(game.form->state().nLevelStart, startMoves ? levelStart + scored : levelStart);
        QVERIFY(game.form->Timer2.isEnabled()); // the pause follows whether or not the level rose
    }

    // The scene set at a board's end is the one of the level the board was played on.
    void boardEndKeepsTheSceneOfItsLevel()
    {
        GameFixture game;
        game.startGame();
        game.finishBoard(); // fast answers: more than 2000 points, the level rises
        QCOMPARE(game.form->state().nLevel, 1);
        QCOMPARE(game.form->backgroundPictureId(), ResourceId::SceneBase);
        game.clock.advance(3000);
        QCOMPARE(game.form->backgroundPictureId(), ResourceId::SceneBase + 1);
    }

    // The score stops at 32767 instead of overflowing, and the game goes on.
    void scoreStopsAtTheCeiling()
    {
        GameFixture game;
        game.startGame();
        game.state().nScore = 32000;
        game.answerRight();
        QCOMPARE(game.form->state().nScore, 32767);
        game.answerRight();
        QCOMPARE(game.form->state().nScore, 32767);
        QCOMPARE(game.form->Label2.text(), QStringLiteral("32767"));
        QVERIFY(game.form->state().bPlaying);
        game.state().nScore = 32767 - 50;
        game.answerRight(); // the base points alone reach the ceiling
        QCOMPARE(game.form->state().nScore, 32767);
    }
};

QTEST_MAIN(ScoringTest)
#include "tst_scoring.moc"
