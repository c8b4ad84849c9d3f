// Answers, the book, the question clock and the end of a game.
#include "game/Form2.h"
#include "platform/ResourceIds.h"
#include "platform/Resources.h"
#include "platform/SoundPlayer.h"

#include <cmath>

namespace {
constexpr int TicksPerQuestion = 50;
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
        LoseLife();
        return;
    }
    // Right: 1.-3.
    Timerboy.start();
    nQuestion = int16_t(nQuestion + 1);
    aEffectSound = m.resources.sound(ResourceId::RightSound);
    m.sound.play(aEffectSound, PlayMode::Wait);
    // 4. The answer that completes a board earns no points.
    if (nQuestion < nMaxPic + 1 + nRepeat)
        PresentNextTarget();
    else
        CompleteBoard();
}

void Form2::PresentNextTarget()
{
    // 1.-3.
    PresentTargetPicture();
    // 4.
    nScore = saturatedScore(float(nScore) + 50.0f + 10.0f * float(nLevel));
    // 5.
    Timer1.stop();
    // 6. The speed bonus; a sum halfway between two integers goes to the even one.
    nScore = saturatedScore(std::nearbyint(float(nScore) + 1000.0f / float(nTick)));
    // 7.
    Label2.setText(QString::number(nScore));
    // 8.-10.
    PresentTargetWord();
    // 11. A fresh interval for the next question.
    nTick = 1;
    Timer1.start();
}

void Form2::CompleteBoard()
{
    // 1.-5.
    for (int k = 0; k <= nMaxPic; ++k)
        LabelP(k).hide();
    setBackgroundPicture(ResourceId::SceneBase + nLevel);
    aEffectSound = m.resources.sound(ResourceId::Tune);
    m.sound.play(aEffectSound, PlayMode::Background);
    Timer1.stop();
    Picz.hide();
    // 6. The level rule: strict and signed.
    if (nScore - nLevelStart > 2000 + 500 * nLevel) {
        nLevel = int16_t(std::min(nLevel + 1, 3));
        nLevelStart = nScore;
    }
    // 7. The pause follows every board.
    Timer2.start();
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

void Form2::Timer1_Timer()
{
    nTick = int16_t(nTick + 1);
    if (nTick > TicksPerQuestion) {
        nTick = 1;
        LoseLife();
    }
}

// A wrong answer or a time-out: the losing sound to its end, one ball fewer, and the game ends with the last.
void Form2::LoseLife()
{
    aEffectSound = m.resources.sound(ResourceId::WrongSound);
    m.sound.play(aEffectSound, PlayMode::Wait);
    nLives = int16_t(nLives - 1);
    if (nLives >= 0)
        Pics(nLives).hide();
    if (nLives <= 0)
        GameOver();
}

void Form2::GameOver()
{
    // 1.-3.
    bPlaying = false;
    for (int k = 0; k <= 9; ++k)
        LabelP(k).hide();
    Timerboy.stop();
    Timer1.stop();
    Timer2.stop();
    // 4.-6.
    LeaderboardWindow.grd = 1;
    LeaderboardWindow.fcount = nScore;
    LeaderboardWindow.Show(*this, sPath);
}
