// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The instructions and the leaderboard, the game window's two other windows.
#include "game/Form2.h"
#include "help/Form1.h"

// The instructions disable the game window while they are open.
void Form2::PicBh_Click()
{
    Form1::Show(m_inputGate);
}

// Stops play and hands the score to the leaderboard window, which opens without waiting.
void Form2::GameOver()
{
    bPlaying = false;
    for (int k = 0; k <= 9; ++k)
        LabelP(k).hide();
    closeMouth();
    Timer1.stop();
    Timer2.stop();
    LeaderboardWindow.Show(m_inputGate, sPath, 1, nScore);
}
