// Starting a game and building a board.
#include "game/Form2.h"
#include "game/Shuffle.h"
#include "platform/ResourceIds.h"
#include "platform/Resources.h"
#include "platform/SoundPlayer.h"

void Form2::PicB_Click()
{
    // 1. A running game is never restarted.
    if (bPlaying)
        return;
    // 2.
    List1_Click();
    // 3. The set-up has given the hint picture the first target; on level 0 it does not show it.
    Picz.show();
    // 4.
    bPlaying = true;
}

// The new-game reset.
void Form2::List1_Click()
{
    // 1. The score stays blank until the first right answer writes it.
    Label2.setText(QString());
    // 2.
    resetLevelScoreAndLives();
    // 3.
    Timer1.setInterval(200);
    // 4.
    for (int i = 0; i <= 4; ++i)
        Pics(i).show();
    // 5.
    UnloadBoard();
    // 6.-7.
    nTick = 1;
    nRepeat = 0;
    // 8.
    setBackgroundPicture(ResourceId::SceneBase + nLevel);
    // 9.
    SetupBoard();
}

// Destroys the pictures the last board created; LabelP(0) stays.
void Form2::UnloadBoard()
{
    if (nMaxPic > 1) {
        for (int k = 1; k <= nMaxPic; ++k)
            LabelP.unload(k);
    }
}

void Form2::SetupBoard()
{
    // 1.-3. The speaking face of the level, at its place.
    Timerboy.stop();
    PicBoy(0).move(aBoy0Left[nLevel], aBoy0Top[nLevel]);
    PicBoy(1).move(aBoy1Left[nLevel], aBoy1Top[nLevel]);
    loadPicture(PicBoy(0), ResourceId::FaceBase + nLevel);

    // 4. The word list, split at commas only, untrimmed.
    const QStringList words = m.resources.string(ResourceId::WordListBase + nWordSet).split(QLatin1Char(','));
    const auto N = int16_t(std::min<qsizetype>(words.size(), TableSize));
    for (int w = 0; w < N; ++w)
        aWordText[w] = words[w];

    // 5.-6. Ten different words at random positions: the first ten of a random order of all words.
    Shuffle(N);
    for (int k = 0; k < N; ++k)
        aPicWord[k] = aOrder[k];

    // 7.
    LabelP(0).show();
    loadPicture(LabelP(0), ResourceId::WordPictureBase + aPicWord[0]);
    LabelP(0).setGeometry(0, 0, 90, 90);
    // 8.
    nMaxPic = 9;
    // 9. Rows of five: each picture touches its left neighbour, the second row starts one pixel lower.
    for (int k = 1; k <= 9; ++k) {
        LabelP.load(k);
        loadPicture(LabelP(k), ResourceId::WordPictureBase + aPicWord[k]);
        LabelP(k).show();
        if (k % 5 == 0)
            LabelP(k).move(LabelP(0).x(), LabelP(k - 5).y() + LabelP(0).height() + 1);
        else
            LabelP(k).move(LabelP(k - 1).x() + LabelP(0).width(), LabelP(k - 1).y());
    }
    // 10. The order in which the ten positions are asked.
    int16_t positions = nMaxPic + 1;
    Shuffle(positions);

    // 11.-16.
    PresentTargetPicture();
    PresentTargetWord();

    // 17. The first question's clock and bonus count from here.
    nTick = 1;
    Timer1.start();
}

// The target's picture goes to the hint picture, which only level 0 shows; level 1 offers the book instead.
void Form2::PresentTargetPicture()
{
    loadPicture(Picz, ResourceId::WordPictureBase + aPicWord[aOrder[nQuestion]]);
    if (nLevel != 0)
        Picz.hide();
    PicHP.setVisible(nLevel == 1);
}

// The target word in writing and, below level 3, spoken while the animal's mouth is open.
void Form2::PresentTargetWord()
{
    const int16_t w = aPicWord[aOrder[nQuestion]];
    Label3.setText(aWordText[w]);
    aWordSound = m.resources.sound(ResourceId::WordSoundBase + w);
    if (nLevel != 3) {
        PicBoy(0).show();
        Timerboy.start();
        m.sound.play(aWordSound, PlayMode::Background);
    }
}

void Form2::Shuffle(int16_t n)
{
    shuffleOrder(aOrder, n, m.random);
}
