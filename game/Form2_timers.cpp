// The pause between boards and the speaking face.
#include "game/Form2.h"
#include "help/Form1.h"
#include "platform/ResourceIds.h"

void Form2::Timer2_Timer()
{
    // 1.-2. Six ticks of 500 ms.
    nPause = int16_t(nPause + 1);
    if (nPause <= 5)
        return;
    // 3.
    Timer2.stop();
    nPause = 0;
    nQuestion = 0;
    UnloadBoard();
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
    PicBoy(0).hide();
    PicBoy(1).hide();
    Timerboy.stop();
}

void Form2::PicBh_Click()
{
    setEnabled(false);
    Form1::Show(*this);
}
