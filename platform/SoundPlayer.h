// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The two ways a sound is played; the values are the flag words the game passes.
enum class PlayMode {
    Wait = 4, // return when the sound has ended
    Background = 5, // return at once, the sound plays on
};

// Plays a complete in-memory WAV file. Every request first stops the sound still playing; the player keeps its
// own copy of the data, so the caller may refill its buffer at once; an empty buffer plays nothing.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QByteArray &wav, PlayMode mode) = 0;
};
