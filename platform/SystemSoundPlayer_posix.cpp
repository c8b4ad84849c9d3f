// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PulseSoundPlayer.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/SoundLog.h"
#include "platform/SystemSoundPlayer.h"

#include <QFile>

namespace {

// Without a sound server SDL plays through ALSA, which needs a sound card; on a machine without one, probing it
// would only print ALSA's complaints. A driver asked for by name (SDL_AUDIODRIVER) is tried all the same.
bool sdlMayFindADevice()
{
    if (qEnvironmentVariableIsSet("SDL_AUDIODRIVER"))
        return true;
    QFile cards(QStringLiteral("/proc/asound/cards"));
    return cards.open(QIODevice::ReadOnly) && !cards.readAll().contains("no soundcards");
}

} // namespace

// A Pulse-protocol server first, then SDL's own drivers.
void SystemSoundPlayer::choose()
{
    if (auto pulse = std::make_unique<PulseSoundPlayer>(); pulse->open()) {
        use(std::move(pulse), SoundBackend::Pulse);
        return;
    }
    if (sdlMayFindADevice()) {
        if (auto sdl = std::make_unique<SdlSoundPlayer>(); sdl->open()) {
            qCInfo(lcSound, "no sound server answers; playing through SDL's %s driver", sdl->driverName());
            use(std::move(sdl), SoundBackend::Sdl);
            return;
        }
    }
    useSilence();
}
