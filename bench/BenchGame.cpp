#include "bench/BenchGame.h"

#include "platform/SongFont.h"
#include "tests/TestSupport.h"

#include <QTest>

BenchGame::BenchGame(SoundPlayer &sound, TimerDriver &timers)
{
    installSongFont();
    form = std::make_unique<Form2>(Form2::Services { resources, sound, timers, random, folder.path() });
}

GameState &BenchGame::state()
{
    return Form2Tester::state(*form);
}

int BenchGame::target() const
{
    return form->state().aOrder[form->state().nQuestion];
}

void BenchGame::start()
{
    form->show();
    click(form->PicB);
}

void BenchGame::click(QWidget &control)
{
    QTest::mouseClick(&control, Qt::LeftButton);
}
