// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a game and building a board.
#include "game/Form2.h"
#include "game/Shuffle.h"
#include "platform/SoundPlayer.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

void Form2::PicB_Click()
{
    // A running game is never restarted.
    if (bPlaying)
        return;
    List1_Click();
    // The set-up has given the hint picture the first target; on level 0 it does not show it.
    Picz.show();
    // Only now, with the first board set up, does the game count as running.
    bPlaying = true;
}

// The new-game reset.
void Form2::List1_Click()
{
    // The score stays blank until the first right answer writes it.
    Label2.setText(QString());
    resetLevelScoreAndLives();
    Timer1.setInterval(200);
    for (int i = 0; i <= 4; ++i)
        Pics(i).show();
    unloadBoard();
    nTick = 1;
    nRepeat = 0;
    // A game that ended on a higher level has left that level's scene on the window.
    setBackgroundPicture(ResourceId::SceneBase + nLevel);
    SetupBoard();
}

// Destroys the pictures the last board created; LabelP(0) stays.
void Form2::unloadBoard()
{
    if (nMaxPic > 1) {
        for (int k = 1; k <= nMaxPic; ++k)
            LabelP.unload(k);
    }
}

void Form2::SetupBoard()
{
    // The speaking face of the level, at its place, closed until the first word of the board opens it; on level 3
    // nothing does.
    closeMouth();
    PicBoy(0).move(aBoy0Left[nLevel], aBoy0Top[nLevel]);
    PicBoy(1).move(aBoy1Left[nLevel], aBoy1Top[nLevel]);
    loadPicture(PicBoy(0), ResourceId::FaceBase + nLevel);

    // The word list, split at commas only, untrimmed.
    const QStringList words = m_services.resources.string(ResourceId::WordListBase + nWordSet).split(QLatin1Char(','));
    const auto N = int16_t(std::min<qsizetype>(words.size(), TableSize));
    for (int w = 0; w < N; ++w)
        aWordText[w] = words[w];

    // Ten different words at random positions: the first ten of a random order of all words.
    Shuffle(N);
    for (int k = 0; k < N; ++k)
        aPicWord[k] = aOrder[k];

    // Picture 0 sets the size and the place the other nine are laid out from.
    LabelP(0).show();
    loadPicture(LabelP(0), ResourceId::WordPictureBase + aPicWord[0]);
    LabelP(0).setGeometry(0, 0, 90, 90);
    nMaxPic = 9;
    // Rows of five: each picture touches its left neighbour, the second row starts one pixel lower.
    for (int k = 1; k <= 9; ++k) {
        LabelP.load(k);
        loadPicture(LabelP(k), ResourceId::WordPictureBase + aPicWord[k]);
        LabelP(k).show();
        if (k % 5 == 0)
            LabelP(k).move(LabelP(0).x(), LabelP(k - 5).y() + LabelP(0).height() + 1);
        else
            LabelP(k).move(LabelP(k - 1).x() + LabelP(0).width(), LabelP(k - 1).y());
    }
    // The order in which the ten positions are asked.
    int16_t positions = nMaxPic + 1;
    Shuffle(positions);

    presentTargetPicture();
    presentTargetWord();

    // The first question's clock and bonus count from here.
    nTick = 1;
    Timer1.start();
}

// The target's picture goes to the hint picture, which only level 0 shows; level 1 offers the book instead.
void Form2::presentTargetPicture()
{
    loadPicture(Picz, ResourceId::WordPictureBase + aPicWord[aOrder[nQuestion]]);
    if (nLevel != 0)
        Picz.hide();
    PicHP.setVisible(nLevel == 1);
}

// The target word in writing and, below level 3, spoken while the animal's mouth is open. The word's sound is
// loaded on every level, so that a press on the scene can say it.
void Form2::presentTargetWord()
{
    const int16_t w = aPicWord[aOrder[nQuestion]];
    Label3.setText(aWordText[w]);
    aWordSound = m_services.resources.sound(ResourceId::WordSoundBase + w);
    if (nLevel != 3) {
        PicBoy(0).show();
        Timerboy.start();
        m_services.sound.play(aWordSound, PlayMode::Background);
    }
}

void Form2::Shuffle(int16_t n)
{
    shuffleOrder(aOrder, n, m_services.random);
}
