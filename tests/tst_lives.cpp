// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Wrong answers, time-outs, the book and the end of a game.
#include "resources/ResourceIds.h"
#include "tests/TestSupport.h"

#include <QStyleHints>
#include <QTest>

namespace {

QList<bool> ballsShown(Form2 &form)
{
    QList<bool> shown;
    for (int i = 0; i <= 4; ++i)
        shown << form.Pics(i).isVisible();
    return shown;
}

void startOnLevelOne(GameFixture &game)
{
    game.startGame();
    game.nextBoardOnLevel(1);
    QVERIFY(game.form->PicHP.isVisible());
}

// The ids of the sounds requested, every spoken word as WordSoundBase.
QList<int> soundsHeard(const GameFixture &game)
{
    QList<int> ids = game.soundIds();
    for (int &id : ids) {
        if (id > ResourceId::WordSoundBase && id < ResourceId::WordSoundBase + 20)
            id = ResourceId::WordSoundBase;
    }
    return ids;
}

} // namespace

class LivesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A wrong click plays the losing sound to its end and takes a life, the balls going from Pics(4) down;
    // the question goes on and its clock is not restarted.
    void wrongAnswerCostsALifeAndKeepsTheQuestion()
    {
        GameFixture game;
        game.startGame();
        game.clock.advance(600); // nTick 4
        const int target = game.target();
        game.sound.clear();
        game.answerWrong();
        const GameState &s = game.form->state();
        QCOMPARE(s.nLives, 4);
        QCOMPARE(ballsShown(*game.form), QList<bool>({ true, true, true, true, false }));
        QCOMPARE(game.sounds(), GameFixture::Sounds({ { ResourceId::WrongSound, PlayMode::Wait } }));
        QCOMPARE(game.target(), target);
        QCOMPARE(s.nTick, 4);
        QVERIFY(game.form->Timer1.isEnabled());

        game.answerWrong();
        QCOMPARE(ballsShown(*game.form), QList<bool>({ true, true, true, false, false }));
        game.clock.advance(0); // the ticks missed during the two losing sounds come as one: nTick 5
        QCOMPARE(s.nTick, 5);
        const int16_t score = s.nScore;
        game.answerRight();
        QCOMPARE(s.nScore, score + 50 + 200); // the bonus counts every tick since the question began
    }

    // Without a click the first life goes 50 ticks of 200 ms after the question began, each further one 50
    // ticks later; a time-out keeps the target and restarts the count at 1.
    void unansweredQuestionTimesOutEveryFiftyTicks()
    {
        GameFixture game;
        game.startGame();
        const int target = game.target();
        game.sound.clear();
        game.clock.advance(9999);
        QCOMPARE(game.form->state().nLives, 5);
        game.clock.advance(1);
        QCOMPARE(game.form->state().nLives, 4);
        QCOMPARE(game.form->state().nTick, 1);
        QCOMPARE(game.sounds(), GameFixture::Sounds({ { ResourceId::WrongSound, PlayMode::Wait } }));
        QCOMPARE(game.target(), target);
        QCOMPARE(game.sound.requests()[0].at, 10000);

        game.clock.advance(9999 - 265);
        QCOMPARE(game.form->state().nLives, 4);
        game.clock.advance(1);
        QCOMPARE(game.form->state().nLives, 3);
    }

    void aDoubleClickIsOneClick_data()
    {
        const int apart = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
        constexpr int Right = ResourceId::RightSound, Wrong = ResourceId::WrongSound, Word = ResourceId::WordSoundBase;
        QTest::addColumn<QString>("on");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("livesLost");
        QTest::addColumn<int>("questionsMoved");
        QTest::addColumn<QList<int>>("sounds");
        for (int gap : { 80, 200, 350 })
            QTest::addRow("the target, %d ms", gap)
                << QStringLiteral("target") << gap << 0 << 1 << QList { Right, Word };
        QTest::newRow("the target, two clicks")
            << QStringLiteral("target") << apart << 1 << 1 << QList { Right, Word, Wrong };
        QTest::newRow("a wrong picture, 200 ms") << QStringLiteral("wrong") << 200 << 1 << 0 << QList { Wrong };
        QTest::newRow("a wrong picture, two clicks")
            << QStringLiteral("wrong") << apart << 2 << 0 << QList { Wrong, Wrong };
        QTest::newRow("the board's last target, 200 ms")
            << QStringLiteral("last") << 200 << 0 << 1 << QList { Right, ResourceId::Tune };
        QTest::newRow("the board's last target, two clicks")
            << QStringLiteral("last") << apart << 0 << 1 << QList { Right, ResourceId::Tune, Word };
        QTest::newRow("the scene, 80 ms") << QStringLiteral("scene") << 80 << 0 << 0 << QList { Word };
        QTest::newRow("the scene, two clicks") << QStringLiteral("scene") << apart << 0 << 0 << QList { Word, Word };
    }
    // A double-click is one click: its second press, a double-click by the events' time stamps, is no second
    // answer and no second press on the scene, although the thread was blocked by the first answer's sound in
    // between. Clicks further apart than the double-click interval are two, each judged against the target of
    // its time: the second click on the old target costs a life, the second on the scene speaks again.
    void aDoubleClickIsOneClick()
    {
        QFETCH(QString, on);
        QFETCH(int, gap);
        QFETCH(int, livesLost);
        QFETCH(int, questionsMoved);
        QFETCH(QList<int>, sounds);
        GameFixture game;
        game.startGame();
        if (on == QStringLiteral("last"))
            game.answerAllButTheLast();
        const GameState &s = game.form->state();
        const int16_t question = s.nQuestion;
        game.sound.clear();
        if (on == QStringLiteral("scene"))
            clickTwice(*game.form, gap);
        else
            clickTwice(
                game.form->LabelP(on == QStringLiteral("wrong") ? (game.target() + 1) % 10 : game.target()), gap);
        QCOMPARE(s.nLives, 5 - livesLost);
        QCOMPARE(s.nQuestion, question + questionsMoved);
        QCOMPARE(soundsHeard(game), sounds);
    }

    // A time-out sets the count back to 1, so a right answer just after it earns the full bonus.
    void rightAnswerAfterATimeOutEarnsTheFullBonus()
    {
        GameFixture game;
        game.startGame();
        game.clock.advance(10000);
        game.answerRight();
        QCOMPARE(game.form->state().nScore, 1050);
    }

    // The fifth lost life hides Pics(0) after the losing sound, then ends the game: pictures hidden, every
    // timer stopped, the score handed to the leaderboard window, which opens over the disabled game window.
    void fifthLostLifeEndsTheGame()
    {
        GameFixture game;
        game.startGame();
        game.answerRight();
        const int16_t score = game.form->state().nScore;
        for (int i = 0; i < 3; ++i)
            game.answerWrong();
        game.clock.advance(10000); // a time-out takes the fourth
        QCOMPARE(game.form->state().nLives, 1);
        game.sound.clear();
        game.answerWrong();

        Form2 &form = *game.form;
        QCOMPARE(game.soundIds().value(0), ResourceId::WrongSound);
        QCOMPARE(form.state().nLives, 0);
        QCOMPARE(ballsShown(form), QList<bool>(5, false));
        QVERIFY(!form.state().bPlaying);
        for (int k = 0; k <= 9; ++k)
            QVERIFY(!form.LabelP(k).isVisible());
        QVERIFY(!form.Timer1.isEnabled());
        QVERIFY(!form.Timer2.isEnabled());
        QVERIFY(!form.Timerboy.isEnabled());
        QCOMPARE(form.LeaderboardWindow.score(), score);
        QCOMPARE(form.LeaderboardWindow.leaderboardNumber(), 1);
        QVERIFY(form.LeaderboardWindow.isVisible());
        QVERIFY(!form.isEnabled());
        // Score, word and hint stay behind the leaderboard window.
        QCOMPARE(form.Label2.text(), QString::number(score));
        QVERIFY(!form.Label3.text().isEmpty());
        QVERIFY(form.Picz.isVisible());
        form.LeaderboardWindow.close();
    }

    // The book shows the hint picture and asks the target once more at the end of the board.
    void bookRevealsTheHintAndRequeuesTheTarget()
    {
        GameFixture game;
        startOnLevelOne(game);
        Form2 &form = *game.form;
        QVERIFY(!form.Picz.isVisible());
        const int target = game.target();
        game.click(form.PicHP);
        QVERIFY(form.Picz.isVisible());
        QVERIFY(!form.PicHP.isVisible());
        QCOMPARE(form.state().nRepeat, 1);
        QCOMPARE(form.state().aOrder[10], target);
        game.answerRight(); // the next target hides the hint again and offers the book
        QVERIFY(!form.Picz.isVisible());
        QVERIFY(form.PicHP.isVisible());
    }

    // With twelve targets re-queued the book still reveals the picture but adds nothing.
    void bookRequeuesAtMostTwelve()
    {
        GameFixture game;
        startOnLevelOne(game);
        Form2 &form = *game.form;
        game.state().nRepeat = 11;
        game.click(form.PicHP);
        QCOMPARE(form.state().nRepeat, 12);
        QCOMPARE(form.state().aOrder[9 + 12], game.target());
        game.answerRight();
        const auto order = form.state().aOrder;
        game.click(form.PicHP);
        QVERIFY(form.Picz.isVisible());
        QCOMPARE(form.state().nRepeat, 12);
        QCOMPARE(form.state().aOrder, order);
    }

    // A re-queued target can be re-queued again; with two re-queued, the board ends on the twelfth answer.
    void requeuedTargetCanBeRequeuedAgain()
    {
        GameFixture game;
        startOnLevelOne(game);
        Form2 &form = *game.form;
        const int first = game.target();
        game.click(form.PicHP);
        for (int answer = 1; answer <= 10; ++answer)
            game.answerRight();
        QCOMPARE(form.state().nQuestion, 10);
        QCOMPARE(game.target(), first);
        game.click(form.PicHP);
        QCOMPARE(form.state().nRepeat, 2);
        QCOMPARE(form.state().aOrder[11], first);
        game.answerRight();
        QVERIFY(!form.Timer2.isEnabled());
        game.answerRight(); // the twelfth
        QVERIFY(form.Timer2.isEnabled());
    }
};

QTEST_MAIN(LivesTest)
#include "tst_lives.moc"
