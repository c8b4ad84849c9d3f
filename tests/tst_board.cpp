// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a game and building a board.
#include "platform/SoundPlayer.h"
#include "resources/ResourceIds.h"
#include "tests/TestSupport.h"

#include <QTest>
#include <set>

class BoardTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The start button builds a board of ten different words in two rows of five, 90 x 90 each, the second
    // row one pixel below the first.
    void startBuildsTenDifferentPicturesInTwoRows()
    {
        GameFixture game;
        game.startGame();
        Form2 &form = *game.form;
        const GameState &s = form.state();
        QVERIFY(s.bPlaying);
        QCOMPARE(s.nMaxPic, 9);
        QCOMPARE(form.LabelP.count(), 10);
        const QPoint places[10] = { { 0, 0 }, { 90, 0 }, { 180, 0 }, { 270, 0 }, { 360, 0 }, { 0, 91 }, { 90, 91 },
            { 180, 91 }, { 270, 91 }, { 360, 91 } };
        std::set<int> words;
        for (int k = 0; k <= 9; ++k) {
            QCOMPARE(form.LabelP(k).geometry(), QRect(places[k], QSize(90, 90)));
            QVERIFY(form.LabelP(k).isVisible());
            QCOMPARE(form.LabelP(k).pictureId(), ResourceId::WordPictureBase + s.aPicWord[k]);
            words.insert(s.aPicWord[k]);
        }
        QCOMPARE(words.size(), size_t(10));
        QCOMPARE(s.aWordText[19], QStringLiteral("watermelon"));
        std::set<int> positions(s.aOrder.begin(), s.aOrder.begin() + 10);
        QCOMPARE(positions, (std::set<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    }

    // Every board is a fresh random choice of ten words, also on the same level.
    void everyBoardIsAFreshChoice()
    {
        GameFixture game(GameFixture::Chance::Clock);
        game.startGame();
        std::set<QList<int16_t>> boards;
        for (int board = 0; board < 4; ++board) {
            const GameState &s = game.form->state();
            boards.insert(QList<int16_t>(s.aPicWord.begin(), s.aPicWord.begin() + 10));
            game.nextBoardOnLevel(0);
        }
        QCOMPARE(boards.size(), size_t(4));
    }

    void presentationPerLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QPoint>("facePlace");
        QTest::addColumn<bool>("hintShown");
        QTest::addColumn<bool>("bookShown");
        QTest::addColumn<bool>("spoken");
        QTest::newRow("level 0: hint picture, rooster") << 0 << QPoint(351, 319) << true << false << true;
        QTest::newRow("level 1: book, snail") << 1 << QPoint(312, 318) << false << true << true;
        QTest::newRow("level 2: chick") << 2 << QPoint(358, 248) << false << false << true;
        QTest::newRow("level 3: nothing spoken") << 3 << QPoint(322, 368) << false << false << false;
    }
    // Each level's board shows the level's scene and help, writes the word, and below level 3 speaks it with
    // the animal's open mouth; the first question's clock starts at tick 1.
    void presentationPerLevel()
    {
        QFETCH(int, level);
        QFETCH(QPoint, facePlace);
        QFETCH(bool, hintShown);
        QFETCH(bool, bookShown);
        QFETCH(bool, spoken);
        GameFixture game;
        game.startGame();
        game.nextBoardOnLevel(int16_t(level));
        Form2 &form = *game.form;
        const GameState &s = form.state();
        const int word = game.targetWord();

        QCOMPARE(form.backgroundPictureId(), ResourceId::SceneBase + level);
        QCOMPARE(form.Picz.pictureId(), ResourceId::WordPictureBase + word);
        QCOMPARE(form.Picz.isVisible(), hintShown);
        QCOMPARE(form.PicHP.isVisible(), bookShown);
        QCOMPARE(form.Label3.text(), s.aWordText[word]);
        QCOMPARE(s.aWordSound, game.resources.sound(ResourceId::WordSoundBase + word));
        QCOMPARE(form.PicBoy(0).pos(), facePlace);
        QCOMPARE(form.PicBoy(0).pictureId(), ResourceId::FaceBase + level);
        QCOMPARE(form.PicBoy(0).isVisible(), spoken);
        QCOMPARE(form.Timerboy.isEnabled(), spoken);
        const GameFixture::Sounds wordSpoken { { ResourceId::WordSoundBase + word, PlayMode::Background } };
        QCOMPARE(game.sounds(), spoken ? wordSpoken : GameFixture::Sounds {});
        QCOMPARE(s.nTick, 1);
        QVERIFY(form.Timer1.isEnabled());
    }

    // At level 3 a press on the scene still speaks the word and shows the fish at its place.
    void pressOnTheLevelThreeSceneSpeaksTheWord()
    {
        GameFixture game;
        game.startGame();
        game.nextBoardOnLevel(3);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 300), QPointF(100, 300), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(game.form.get(), &press);
        QCOMPARE(game.soundIds(), QList<int> { ResourceId::WordSoundBase + game.targetWord() });
        QVERIFY(game.form->PicBoy(0).isVisible());
        QCOMPARE(game.form->PicBoy(0).pos(), QPoint(322, 368));
        game.clock.advance(800);
        QVERIFY(!game.form->PicBoy(0).isVisible());
    }

    // A click on the start button while a game runs changes nothing: no reset, no new board, no sound.
    void startDuringAGameChangesNothing()
    {
        GameFixture game;
        game.startGame();
        game.answerRight();
        game.clock.advance(1000);
        const GameState before = game.form->state();
        const QList<int16_t> board(before.aPicWord.begin(), before.aPicWord.begin() + 10);
        game.sound.clear();
        game.click(game.form->PicB);
        const GameState &after = game.form->state();
        QCOMPARE(after.nScore, before.nScore);
        QCOMPARE(after.nQuestion, before.nQuestion);
        QCOMPARE(after.nTick, before.nTick);
        QCOMPARE(QList<int16_t>(after.aPicWord.begin(), after.aPicWord.begin() + 10), board);
        QVERIFY(game.sound.requests().isEmpty());
    }

    // A new game after one that ended on level 2 starts clean: level-0 scene, five balls, a blank score,
    // Timer1 at 200 ms, the rooster's face at its place, and the old board's pictures replaced, not added to.
    void newGameStartsClean()
    {
        GameFixture game;
        game.startGame();
        for (int board = 0; board < 3; ++board) {
            game.finishBoard();
            game.clock.advance(3000);
        }
        game.state().nLevel = 2;
        const int pictureBoxes = int(game.form->findChildren<PictureBox *>().size());
        game.loseAllLives();
        game.form->LeaderboardWindow.close();

        game.click(game.form->PicB);
        Form2 &form = *game.form;
        QCOMPARE(form.state().nLevel, 0);
        QCOMPARE(form.state().nScore, 0);
        QCOMPARE(form.state().nLives, 5);
        QCOMPARE(form.backgroundPictureId(), ResourceId::SceneBase);
        for (int i = 0; i <= 4; ++i)
            QVERIFY(form.Pics(i).isVisible());
        QCOMPARE(form.Label2.text(), QString());
        QCOMPARE(form.Timer1.interval(), 200);
        QCOMPARE(form.PicBoy(0).pos(), QPoint(351, 319));
        QVERIFY(form.PicBoy(0).isVisible());
        QVERIFY(form.Picz.isVisible());
        QCOMPARE(form.LabelP.count(), 10);
        QCOMPARE(int(form.findChildren<PictureBox *>().size()), pictureBoxes);
    }
};

QTEST_MAIN(BoardTest)
#include "tst_board.moc"
