// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Answers, their score and sounds, the end of a board, and the book.
#include "game/Form2.h"
#include "platform/SoundPlayer.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

#include <cmath>

namespace {
constexpr int MaxRepeats = 12;

// The score is 16 bits wide: it stops at 32767 instead of overflowing, and the game goes on.
int16_t saturatedScore(float score)
{
    return int16_t(std::min(score, 32767.0f));
}
} // namespace

void Form2::Labelp_Click(int Index)
{
    if (Index != aOrder[nQuestion]) {
        // Wrong: the same question goes on, its clock keeps running.
        loseLife();
        return;
    }
    // Right: the question counter moves on while the right-answer sound plays to its end.
    Timerboy.start();
    nQuestion = int16_t(nQuestion + 1);
    aEffectSound = m_services.resources.sound(ResourceId::RightSound);
    m_services.sound.play(aEffectSound, PlayMode::Wait);
    // The answer that completes a board earns no points.
    if (nQuestion < nMaxPic + 1 + nRepeat)
        presentNextTarget();
    else
        completeBoard();
}

// Shows the next target and scores the answer just given; the bonus counts the ticks of the question answered,
// so the clock is stopped before it is read and started afresh last.
void Form2::presentNextTarget()
{
    presentTargetPicture();
    nScore = saturatedScore(float(nScore) + 50.0f + 10.0f * float(nLevel));
    Timer1.stop();
    // The speed bonus; a sum halfway between two integers goes to the even one.
    nScore = saturatedScore(std::nearbyint(float(nScore) + 1000.0f / float(nTick)));
    Label2.setText(QString::number(nScore));
    presentTargetWord();
    nTick = 1;
    Timer1.start();
}

// Clears the board and plays the tune; the scene set is still that of the level just played, the level rule
// comes after it.
void Form2::completeBoard()
{
    for (int k = 0; k <= nMaxPic; ++k)
        LabelP(k).hide();
    setBackgroundPicture(ResourceId::SceneBase + nLevel);
    aEffectSound = m_services.resources.sound(ResourceId::Tune);
    m_services.sound.play(aEffectSound, PlayMode::Background);
    Timer1.stop();
    Picz.hide();
    // The level rule: strict and signed.
    if (nScore - nLevelStart > 2000 + 500 * nLevel) {
        nLevel = int16_t(std::min(nLevel + 1, 3));
        nLevelStart = nScore;
    }
    // The pause follows every board.
    Timer2.start();
}

// A wrong answer or a time-out: the losing sound to its end, one ball fewer, and the game ends with the last.
void Form2::loseLife()
{
    aEffectSound = m_services.resources.sound(ResourceId::WrongSound);
    m_services.sound.play(aEffectSound, PlayMode::Wait);
    nLives = int16_t(nLives - 1);
    if (nLives >= 0)
        Pics(nLives).hide();
    if (nLives <= 0)
        GameOver();
}

// The book reveals the hint picture and asks the target once more at the end of the board.
void Form2::PicHP_Click()
{
    Picz.show();
    PicHP.hide();
    if (nRepeat < MaxRepeats) {
        aOrder[nMaxPic + 1 + nRepeat] = aOrder[nQuestion];
        nRepeat = int16_t(nRepeat + 1);
    }
}
