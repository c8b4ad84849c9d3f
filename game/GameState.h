// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// The variables of the game window. Numbers are signed 16-bit; before start-up every number is 0, every text
// and buffer empty and the flag false.
struct GameState
{
    static constexpr int TableSize = 62; // room for up to 62 words and board targets
    static constexpr int LevelSlots = 6; // face positions for levels 0..5, of which 0..3 are used

    bool bPlaying = false; // a game runs
    int16_t nLevel = 0; // 0..3
    int16_t nScore = 0;
    int16_t nLevelStart = 0; // score when the current level began
    int16_t nLives = 0;
    int16_t nTick = 0; // Timer1 ticks in the current question, 1 when it starts
    int16_t nPause = 0; // Timer2 ticks in the current pause between boards
    int16_t nQuestion = 0; // index into aOrder of the current target
    int16_t nMaxPic = 0; // highest LabelP index that exists: 0 before the first board, then 9
    int16_t nRepeat = 0; // targets re-queued on this board by the book
    int16_t nWordSet = 0; // the word list is string 100 + nWordSet
    std::array<int16_t, TableSize> aOrder {}; // aOrder[q] = board position asked in question q
    std::array<int16_t, TableSize> aPicWord {}; // aPicWord[k] = word number shown at board position k
    std::array<QString, TableSize> aWordText {}; // aWordText[w] = text of word w
    std::array<int16_t, LevelSlots> aBoy0Left {}, aBoy0Top {}, aBoy1Left {}, aBoy1Top {};
    QByteArray aEffectSound; // WAV of the last effect
    QByteArray aWordSound; // WAV of the current target's spoken word
    QString sPath; // the folder of the leaderboard file, ending with a separator: the program's own where that is safe
};
