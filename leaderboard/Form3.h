// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/Timer.h"
#include "leaderboard/RankTable.h"

#include <QByteArray>
#include <QWidget>
#include <cstdint>

class Form3Controls;
class Resources;
class SoundPlayer;
class TimerDriver;
class WindowGate;

// The leaderboard window. Its members, the table (aRankName, aRankScore) among them, live for the whole run; its
// controls are created afresh at each opening and destroyed when it closes. It is a window of its own, not a
// child of the game window, so disabling the game window leaves it usable.
class Form3 : public QWidget
{
    Q_OBJECT
public:
    Form3(Resources &resources, SoundPlayer &sound, TimerDriver &timers);

    // Opens the leaderboard of that number for the score without waiting for the window to close; the game window
    // takes no input until it closes and no other window holds gameWindow. sPath is the leaderboard's folder,
    // ending with a separator. A window still open is only raised: its score, its leaderboard and what was typed
    // in it stay.
    void Show(WindowGate &gameWindow, const QString &sPath, int16_t leaderboard, int32_t score);

    int32_t score() const { return fcount; } // of the last opening
    int16_t leaderboardNumber() const { return grd; } // of the last opening

    Form3Controls *controls() const { return m_controls; } // null while the window is closed

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load(const QString &sPath);
    void Command1_Click();
    void Text1_KeyPress(int KeyAscii);
    void Form_Unload();
    void unloadControls();
    void showList();
    void trySaving();
    void retrySaving();
    void showLostPlace();
    void releaseNativeWindow();

    int32_t fcount = 0; // the score of the game just ended
    int16_t grd = 0; // the number of the leaderboard, part of the file's name
    RankTable m_table; // aRankName and aRankScore
    QString sRankFile;
    int16_t nRank = 0; // the slot the score takes, or -1
    QByteArray aRankSound; // the sound of the last opening that loaded one; it plays on after the window closes

    // A confirmation that finds another game saving tries again on every tick until it saves or gives up; the
    // window stays responsive meanwhile, and further confirmations wait for it.
    Timer m_saveRetry;
    QString m_confirmedName;
    int m_waitedMs = 0;

    Resources &m_resources;
    SoundPlayer &m_sound;
    WindowGate *m_gameWindow = nullptr;
    Form3Controls *m_controls = nullptr;
};
