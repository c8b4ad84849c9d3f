// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"

#include <QByteArray>

// The program's player on Windows: the system's own PlaySound from memory, synchronous for wait mode and
// asynchronous for background mode. PlaySound reads an asynchronous sound from the caller's memory while it
// plays, so the player keeps its copy until the next request stops that sound. There is no audio thread of our
// own and nothing runs while silent. Where PlaySound fails, a wait-mode request still lasts the sound's length.
class WinSoundPlayer : public SoundPlayer
{
public:
    WinSoundPlayer() = default;
    ~WinSoundPlayer() override;
    WinSoundPlayer(const WinSoundPlayer &) = delete;
    WinSoundPlayer &operator=(const WinSoundPlayer &) = delete;

    void play(const QByteArray &wav, PlayMode mode) override;

private:
    void stop();

    QByteArray m_playing;
};
