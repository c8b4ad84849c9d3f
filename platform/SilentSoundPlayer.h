// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"

#include <functional>

// The player where no sound device exists: it plays nothing, but wait mode still lasts the sound's length, so
// the game keeps its pace. How the time passes is given; by default the thread sleeps once for all of it.
class SilentSoundPlayer : public SoundPlayer
{
public:
    using Wait = std::function<void(qint64 ms)>;

    explicit SilentSoundPlayer(Wait wait = sleep);
    void play(const QByteArray &wav, PlayMode mode) override;

    static void sleep(qint64 ms);

private:
    Wait m_wait;
};
