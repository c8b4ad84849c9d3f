#pragma once

#include "game/Form2.h"
#include "platform/RandomSource.h"
#include "platform/Resources.h"

#include <QTemporaryDir>
#include <memory>

class SoundPlayer;
class TimerDriver;

// A game window for benchmarks: the real catalogue and chance, the given player and timers, and its program
// folder in a fresh temporary folder. Input goes in as a user makes it, by mouse clicks.
struct BenchGame
{
    BenchGame(SoundPlayer &sound, TimerDriver &timers);

    GameState &state();
    int target() const; // the board position asked now
    void start(); // shows the window and clicks the start button
    void click(QWidget &control);
    void answerRight() { click(form->LabelP(target())); }
    void answerWrong() { click(form->LabelP((target() + 1) % 10)); }

    QTemporaryDir folder;
    Resources resources;
    ClockSeededRandom random;
    std::unique_ptr<Form2> form;
};
