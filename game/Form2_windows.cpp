// The instructions and the leaderboard, the game window's two other windows.
#include "game/Form2.h"
#include "help/Form1.h"

void Form2::PicBh_Click()
{
    setEnabled(false);
    Form1::Show(*this);
}

// Stops play and hands the score to the leaderboard window, which opens without waiting.
void Form2::GameOver()
{
    bPlaying = false;
    for (int k = 0; k <= 9; ++k)
        LabelP(k).hide();
    Timerboy.stop();
    Timer1.stop();
    Timer2.stop();
    LeaderboardWindow.grd = 1;
    LeaderboardWindow.fcount = nScore;
    LeaderboardWindow.Show(*this, sPath);
}
