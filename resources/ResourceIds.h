// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ids of the built-in resources. Ranges that are indexed by word or level are given by their base id.
namespace ResourceId {

// STRING
constexpr int WordListBase = 100; // + nWordSet: the comma-separated word list
constexpr int FacePositionsBase = 300; // + level: "Left0,Top0,Left1,Top1" of the two PicBoy boxes

// BITMAP
constexpr int WordPictureBase = 101; // + word number, 90 x 90
constexpr int SceneBase = 200; // + level, 450 x 450
constexpr int FaceBase = 204; // + level, the speaking animal's open mouth
constexpr int StartButton = 301;
constexpr int HelpButton = 302;
constexpr int Ball = 303;
constexpr int Book = 304;

// WAV
constexpr int WordSoundBase = 101; // + word number
constexpr int WrongSound = 121;
constexpr int RightSound = 122;
constexpr int Tune = 123;
constexpr int NoPlaceSound = 124;

} // namespace ResourceId
