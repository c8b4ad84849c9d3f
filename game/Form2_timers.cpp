// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question clock, the pause between boards and the speaking face.
#include "game/Form2.h"
#include "resources/ResourceIds.h"

namespace {
constexpr int TicksPerQuestion = 50;
}

// An unanswered question costs a life after 50 ticks and goes on with a fresh count.
void Form2::Timer1_Timer()
{
    nTick = int16_t(nTick + 1);
    if (nTick > TicksPerQuestion) {
        nTick = 1;
        loseLife();
    }
}

void Form2::Timer2_Timer()
{
    // The pause lasts six ticks of 500 ms.
    nPause = int16_t(nPause + 1);
    if (nPause <= 5)
        return;
    // Clear the old board away and build the next one on the scene of the current level.
    Timer2.stop();
    nPause = 0;
    nQuestion = 0;
    unloadBoard();
    nRepeat = 0;
    nLevel = std::min<int16_t>(nLevel, 3);
    setBackgroundPicture(ResourceId::SceneBase + nLevel);
    // The question clock runs 20 ms faster on every board, down to 20 ms.
    if (Timer1.interval() > 22)
        Timer1.setInterval(Timer1.interval() - 20);
    if (nLevel == 0)
        Picz.show();
    SetupBoard();
}

void Form2::TimerBoy_Timer()
{
    closeMouth();
}

// Hides the speaking face and stops the timer that would have hidden it; wherever the game stops Timerboy the
// face goes too, so that it never stays open-mouthed with nothing left to close it.
void Form2::closeMouth()
{
    PicBoy(0).hide();
    PicBoy(1).hide();
    Timerboy.stop();
}
