// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SystemSoundPlayer.h"
#include "platform/WinSoundPlayer.h"

#include <windows.h>

// Windows' own PlaySound wherever the system has a sound device.
void SystemSoundPlayer::choose()
{
    if (waveOutGetNumDevs() > 0)
        use(std::make_unique<WinSoundPlayer>(), SoundBackend::WinMM);
    else
        useSilence();
}
