// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games: the sounds in the order they are asked for, and a game from the start button to the
// leaderboard and on to a second game.
#include "leaderboard/Form3Controls.h"
#include "resources/ResourceIds.h"
#include "tests/TestSupport.h"

#include <QTest>

namespace {

// Plays one step of a child's way through the windows: the start and help buttons of the game window, a game
// lost by time-outs, typing "A" into the name entry and confirming it with Enter, and closing the instructions
// or the leaderboard with their close boxes.
void playStep(GameFixture &game, const QString &step)
{
    Form2 &form = *game.form;
    Form3 &leaderboard = form.LeaderboardWindow;
    if (step == QStringLiteral("start")) {
        game.click(form.PicB);
    } else if (step == QStringLiteral("help")) {
        game.click(form.PicBh);
    } else if (step == QStringLiteral("lose")) {
        for (int i = 0; i < 100 && form.state().bPlaying; ++i)
            game.clock.advance(1000);
    } else if (step == QStringLiteral("type")) {
        QVERIFY(leaderboard.controls());
        QTest::keyClicks(&leaderboard.controls()->Text1, QStringLiteral("A"));
    } else if (step == QStringLiteral("confirm")) {
        QVERIFY(leaderboard.controls());
        QTest::keyClick(&leaderboard.controls()->Text1, Qt::Key_Return);
    } else if (step == QStringLiteral("close instructions")) {
        QCOMPARE(openInstructions().size(), 1);
        openInstructions()[0]->close();
    } else if (step == QStringLiteral("close leaderboard")) {
        QVERIFY(leaderboard.isVisible());
        leaderboard.close();
    } else {
        QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }
}

} // namespace

class GameTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A right answer: the right-answer sound while the thread waits, then the next word in the background.
    void rightAnswerSounds()
    {
        GameFixture game;
        game.startGame();
        QCOMPARE(game.sounds(),
            GameFixture::Sounds({ { ResourceId::WordSoundBase + game.targetWord(), PlayMode::Background } }));
        game.sound.clear();
        game.answerRight();
        QCOMPARE(game.sounds(),
            GameFixture::Sounds({ { ResourceId::RightSound, PlayMode::Wait },
                { ResourceId::WordSoundBase + game.targetWord(), PlayMode::Background } }));
    }

    // A wrong answer and a time-out: the losing sound, waited for, and nothing else.
    void wrongAnswerAndTimeOutSounds()
    {
        GameFixture game;
        game.startGame();
        game.sound.clear();
        game.answerWrong();
        game.clock.advance(10000);
        QCOMPARE(game.sounds(),
            GameFixture::Sounds(
                { { ResourceId::WrongSound, PlayMode::Wait }, { ResourceId::WrongSound, PlayMode::Wait } }));
    }

    // A board's end: the right-answer sound, the tune in the background, and three seconds later the next
    // board's first word.
    void boardEndSounds()
    {
        GameFixture game;
        game.startGame();
        game.answerAllButTheLast();
        game.sound.clear();
        game.answerRight();
        game.clock.advance(3000);
        QCOMPARE(game.sounds(),
            GameFixture::Sounds(
                { { ResourceId::RightSound, PlayMode::Wait }, { ResourceId::Tune, PlayMode::Background },
                    { ResourceId::WordSoundBase + game.targetWord(), PlayMode::Background } }));
    }

    void theGameTakesInputOnlyWithNoOtherWindowOpen_data()
    {
        QTest::addColumn<QString>("steps"); // in order, separated by commas
        QTest::addColumn<QList<bool>>("enabledAfter");
        QTest::addColumn<QByteArray>("firstLine"); // of the leaderboard file at the end; empty without a file
        QTest::addColumn<bool>("playing"); // at the end
        QTest::newRow("the game ends under the instructions, which close first")
            << QStringLiteral("start, help, lose, close instructions, start, type, confirm")
            << QList { true, false, false, false, false, false, true } << QByteArray("A,0") << false;
        QTest::newRow("the name is typed before the instructions close")
            << QStringLiteral("start, help, lose, type, close instructions, start, confirm, start")
            << QList { true, false, false, false, false, false, true, true } << QByteArray("A,0") << true;
        QTest::newRow("the leaderboard closes first")
            << QStringLiteral("start, help, lose, close leaderboard, help, close instructions, start")
            << QList { true, false, false, false, false, true, true } << QByteArray("0,0") << true;
        QTest::newRow("the instructions alone") << QStringLiteral("help, start, help, close instructions, start")
                                                << QList { false, false, false, true, true } << QByteArray() << true;
        QTest::newRow("the leaderboard alone")
            << QStringLiteral("start, lose, help, start, type, confirm")
            << QList { true, false, false, false, false, true } << QByteArray("A,0") << false;
    }
    // The game window takes input only while neither the instructions nor the leaderboard is open: closing one
    // of them while the other is still open leaves it disabled, so no second game can start and empty the
    // name entry of the first, and no second instructions window opens.
    void theGameTakesInputOnlyWithNoOtherWindowOpen()
    {
        QFETCH(QString, steps);
        QFETCH(QList<bool>, enabledAfter);
        QFETCH(QByteArray, firstLine);
        QFETCH(bool, playing);
        GameFixture game;
        game.form->show();
        const QStringList played = steps.split(QStringLiteral(", "));
        QCOMPARE(played.size(), enabledAfter.size());
        for (qsizetype i = 0; i < played.size(); ++i) {
            playStep(game, played[i]);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(game.form->isEnabled() == enabledAfter[i], qPrintable(played[i]));
            QVERIFY(openInstructions().size() <= 1);
        }
        QFile file(game.folder.filePath(QStringLiteral("tivro1.tmp")));
        QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray(), firstLine);
        QCOMPARE(game.form->state().bPlaying, playing);
        for (Form1 *instructions : openInstructions())
            instructions->close();
        game.form->LeaderboardWindow.close();
    }

    void theCloseBoxOfADisabledGameWindowIsIgnored_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<bool>("closes");
        QTest::newRow("no other window") << QString() << true;
        QTest::newRow("the instructions") << QStringLiteral("help") << false;
        QTest::newRow("the leaderboard") << QStringLiteral("lose") << false;
    }
    // The close box of the game window ends the program; while the instructions or the leaderboard are open
    // the game window is disabled and ignores it, so no name entry is lost with the program.
    void theCloseBoxOfADisabledGameWindowIsIgnored()
    {
        QFETCH(QString, open);
        QFETCH(bool, closes);
        GameFixture game;
        game.startGame();
        if (!open.isEmpty())
            playStep(game, open);
        QCloseEvent closeBox;
        QApplication::sendEvent(game.form.get(), &closeBox);
        QCOMPARE(closeBox.isAccepted(), closes);
        for (Form1 *instructions : openInstructions())
            instructions->close();
        game.form->LeaderboardWindow.close();
    }

    // A whole game: four boards that climb to level 3, with the book, a wrong answer and a time-out on the
    // way, ends after the fifth lost life in the leaderboard window with the final score. Once it is closed
    // a second game starts clean.
    void wholeGameFromStartToLeaderboardAndAgain()
    {
        GameFixture game;
        Form2 &form = *game.form;
        const GameState &s = form.state();
        game.startGame();
        QList<int> scenes;

        // Board 1, level 0: quick answers, helped by the hint picture.
        scenes << form.backgroundPictureId();
        QVERIFY(form.Picz.isVisible());
        QCOMPARE(form.Picz.pictureId(), ResourceId::WordPictureBase + game.targetWord());
        game.finishBoard();
        QCOMPARE(s.nScore, 9 * 1050);
        QCOMPARE(s.nLevel, 1);
        game.clock.advance(3000);

        // Board 2, level 1: the book asks the first word once more; one wrong answer.
        scenes << form.backgroundPictureId();
        game.click(form.PicHP);
        game.answerWrong();
        game.finishBoard();
        QCOMPARE(s.nQuestion, 11);
        QCOMPARE(s.nLives, 4);
        QCOMPARE(s.nLevel, 2);
        game.clock.advance(3000);

        // Board 3, level 2: one question left to time out, after 50 ticks of 160 ms.
        scenes << form.backgroundPictureId();
        QCOMPARE(form.Timer1.interval(), 160);
        game.clock.advance(8000);
        QCOMPARE(s.nLives, 3);
        game.finishBoard();
        QCOMPARE(s.nLevel, 3);
        game.clock.advance(3000);

        // Board 4, level 3: nothing is spoken; three wrong answers end the game.
        scenes << form.backgroundPictureId();
        game.answerRight();
        const int16_t finalScore = s.nScore;
        for (int i = 0; i < 3; ++i)
            game.answerWrong();
        QCOMPARE(scenes, QList<int>({ 200, 201, 202, 203 }));
        QVERIFY(!s.bPlaying);
        QCOMPARE(s.nScore, finalScore);
        QCOMPARE(form.LeaderboardWindow.score(), finalScore);
        QVERIFY(form.LeaderboardWindow.isVisible());
        QVERIFY(!form.isEnabled());

        form.LeaderboardWindow.close();
        QVERIFY(form.isEnabled());
        game.click(form.PicB);
        QVERIFY(s.bPlaying);
        QCOMPARE(form.backgroundPictureId(), ResourceId::SceneBase);
        QCOMPARE(s.nLives, 5);
        QCOMPARE(s.nLevel, 0);
        QCOMPARE(form.Label2.text(), QString());
        QCOMPARE(form.Timer1.interval(), 200);
        for (int i = 0; i <= 4; ++i)
            QVERIFY(form.Pics(i).isVisible());
    }
};

QTEST_MAIN(GameTest)
#include "tst_game.moc"
