// Whole games: the sounds in the order they are asked for, and a game from the start button to the
// leaderboard and on to a second game.
#include "platform/ResourceIds.h"
#include "tests/TestSupport.h"

#include <QTest>

namespace {

using Sounds = GameFixture::Sounds;
constexpr int Word = ResourceId::WordSoundBase;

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
        QCOMPARE(game.sounds(), Sounds({ { Word + game.targetWord(), PlayMode::Background } }));
        game.sound.clear();
        game.answerRight();
        QCOMPARE(game.sounds(),
            Sounds({ { ResourceId::RightSound, PlayMode::Wait }, { Word + game.targetWord(), PlayMode::Background } }));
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
            Sounds({ { ResourceId::WrongSound, PlayMode::Wait }, { ResourceId::WrongSound, PlayMode::Wait } }));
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
            Sounds({ { ResourceId::RightSound, PlayMode::Wait }, { ResourceId::Tune, PlayMode::Background },
                { Word + game.targetWord(), PlayMode::Background } }));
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
        QCOMPARE(form.LeaderboardWindow.fcount, finalScore);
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
