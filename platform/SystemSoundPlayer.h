// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"

#include <memory>

class QObject;

// Which player the program plays through.
enum class SoundBackend {
    None, // not chosen yet
    Pulse, // a Pulse-protocol sound server
    Sdl, // no sound server answers: SDL's own audio drivers
    Silent, // no sound device at all
    WinMM, // Windows' own PlaySound
};

// The program's player: the first of the Pulse player, the SDL player and the silent player that works here,
// chosen once; on Windows the WinMM player, or the silent one without a sound device. The choice is said on
// standard error (lcSound) only when it falls back.
class SystemSoundPlayer : public SoundPlayer
{
public:
    SystemSoundPlayer();
    ~SystemSoundPlayer() override;

    // Chooses the player, at the first request if not before: asking for a sound server can take a while,
    // which the program spends after its window is on screen.
    SoundBackend open();
    // Chooses it at the first press of a mouse button anywhere in the program, before the click that may ask
    // for a sound: a program that plays nothing never loads a sound library nor asks a server.
    void openAtFirstPress();
    SoundBackend backend() const { return m_backend; }
    void play(const QByteArray &wav, PlayMode mode) override;

private:
    void choose(); // the platform's own choice, made once
    void use(std::unique_ptr<SoundPlayer> player, SoundBackend backend);
    void useSilence(); // no sound device: said on standard error

    std::unique_ptr<SoundPlayer> m_player;
    SoundBackend m_backend = SoundBackend::None;
    std::unique_ptr<QObject> m_firstPress; // watches the program's events until then
};
