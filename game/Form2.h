// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/ControlArray.h"
#include "controls/Label.h"
#include "controls/PictureBox.h"
#include "controls/Timer.h"
#include "controls/WindowGate.h"
#include "game/GameState.h"
#include "leaderboard/Form3.h"

#include <QPixmap>
#include <QWidget>

class RandomSource;
class Resources;
class SoundPlayer;
class TimerDriver;

// The game window: the scene with the board on the left, the dark blue panel on the right. Its controls are
// public, as a window's controls are to the rest of the program; its handlers run the game.
class Form2 : public QWidget, private GameState
{
    Q_OBJECT
public:
    // What the window is built on; tests pass virtual time, a recording player and scripted chance.
    struct Services
    {
        Resources &resources;
        SoundPlayer &sound;
        TimerDriver &timers;
        RandomSource &random;
        QString leaderboardFolder; // the folder that holds the leaderboard file
    };

    explicit Form2(const Services &services);

    // Where the window opens on the screen and its outer size, frame included.
    static constexpr QPoint WindowPlace { 100, 67 }; // 1500, 1000 twips
    static constexpr QSize OuterSize { 640, 447 }; // 9600 x 6700 twips

    const GameState &state() const { return *this; }
    int backgroundPictureId() const { return m_sceneId; } // 0 while the scene could not be loaded

    ControlArray<PictureBox> LabelP { this }; // the board pictures
    ControlArray<PictureBox> Pics { this }; // the life balls, 0..4
    ControlArray<PictureBox> PicBoy { this }; // the speaking face, 0 and 1
    PictureBox Picz { this }; // the hint picture
    PictureBox PicHP { this }; // the book
    PictureBox PicB { this }; // start
    PictureBox PicBh { this }; // help
    Label Label3 { this }; // the target word
    Label Label2 { this }; // the score
    Timer Timer1; // the question clock
    Timer Timer2; // the pause between boards
    Timer Timerboy; // closes the speaking face
    Form3 LeaderboardWindow; // Form3: its members live as long as the game window

protected:
    friend class Form2Tester; // tests put the game into states that take many boards to reach

    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Capitalised names are the handlers and procedures of the game's rules; camelCase ones exist only in code.

    // The window itself (Form2.cpp).
    void layOutControls();
    void setBackgroundPicture(int id);
    void loadPicture(PictureBox &box, int id);
    void loadFacePositions(int16_t level);
    void resetLevelScoreAndLives();
    void Form_Load();
    void Form_MouseDown(int Button, int Shift, float X, float Y);

    // A new game and its boards (Form2_board.cpp).
    void PicB_Click();
    void List1_Click();
    void unloadBoard();
    void SetupBoard();
    void presentTargetPicture();
    void presentTargetWord();
    void Shuffle(int16_t n);

    // Answers and the book (Form2_answers.cpp).
    void Labelp_Click(int Index);
    void presentNextTarget();
    void completeBoard();
    void loseLife();
    void PicHP_Click();

    // The question clock, the pause between boards and the speaking face (Form2_timers.cpp).
    void Timer1_Timer();
    void Timer2_Timer();
    void TimerBoy_Timer();
    void closeMouth();

    // The other windows (Form2_dialogs.cpp).
    void PicBh_Click();
    void GameOver();

    Services m_services;
    WindowGate m_inputGate { *this }; // held by the instructions and the leaderboard while they are open
    QPixmap m_scene;
    int m_sceneId = 0;
    bool m_releasingPictures = false; // their memory is given back once the painting in course is over
};
