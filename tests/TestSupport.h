// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Form2.h"
#include "game/RandomSource.h"
#include "help/Form1.h"
#include "resources/Resources.h"
#include "tests/ManualClock.h"
#include "tests/RecordingSoundPlayer.h"
#include "tests/ScriptedRandom.h"

#include <QList>
#include <QPair>
#include <QTemporaryDir>
#include <memory>

// Lets tests set the game's variables directly, for states that would take many boards to reach.
class Form2Tester
{
public:
    static GameState &state(Form2 &form) { return form; }
};

// The id of the catalogue sound whose bytes equal wav, or 0.
int soundId(const QByteArray &wav);
// The ids of every sound the player was asked for, in order.
QList<int> soundIdsOf(const RecordingSoundPlayer &player);

// Two left clicks on control, the second press gapMs after the first, delivered through its window as the window
// system delivers them (press, release, press, release, each with its time stamp): Qt decides from the time
// stamps whether the second press is a double-click. What the first click's handler does, a sound played in
// wait mode among it, runs before the second press arrives. The window must be shown.
void clickTwice(QWidget &control, int gapMs);

// The open instructions windows, closed ones awaiting deletion left out.
QList<Form1 *> openInstructions();

// Deletes the widgets whose deletion was deferred, as the event loop would: closed windows and their controls.
void deleteDeferredWidgets();

// Plays a game window as a child does, by mouse clicks; tests and benchmarks also reach its variables.
struct GameDriver
{
    GameState &state() { return Form2Tester::state(*form); }
    int target() const { return form->state().aOrder[form->state().nQuestion]; } // board position asked
    int targetWord() const { return form->state().aPicWord[target()]; }
    void startGame(); // shows the window and clicks the start button
    void click(QWidget &control);
    void answerRight() { click(form->LabelP(target())); }
    void answerWrong() { click(form->LabelP((target() + 1) % 10)); }
    void answerAllButTheLast(); // right answers until only the board's last question is left
    void finishBoard(); // right answers until the board is complete
    void loseAllLives(); // wrong answers until the game is over

    std::unique_ptr<Form2> form;
};

// A game window on virtual time, a recording player and scripted or real chance, with its program folder in a
// fresh temporary folder.
struct GameFixture : GameDriver
{
    enum class Chance {
        Scripted, // random, scripted by the test: 0 unless it says otherwise
        Clock, // the program's own, seeded from the clock
    };
    using Sounds = QList<QPair<int, PlayMode>>;

    explicit GameFixture(Chance chance = Chance::Scripted, const QString &resourceRoot = QStringLiteral(":/pomelund"));
    ~GameFixture() { form.reset(); } // the window goes before the clock and the player it uses

    // Finishes the current board and waits out the pause, so that the next board is built on level; that
    // board's points do not raise the level any further. The sounds requested so far are cleared.
    void nextBoardOnLevel(int16_t level);

    QList<int> soundIds() const; // the ids of every sound requested so far
    Sounds sounds() const; // the ids with their modes

    QTemporaryDir folder;
    Resources resources;
    ManualClock clock;
    RecordingSoundPlayer sound { clock };
    ScriptedRandom random;
    ClockSeededRandom clockRandom;
};
