/*
 * Tries each player by opening it and hands the first that opens to use(), which takes ownership;
 * one that fails is destroyed when the if chain ends.
 */
#include "platform/PulseSoundPlayer.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/SystemSoundPlayer.h"

#include <cstdio>

// A Pulse-protocol server first, then SDL's own drivers.
void SystemSoundPlayer::choose()
{
    if (auto pulse = std::make_unique<PulseSoundPlayer>(); pulse->open()) {
        use(std::move(pulse), SoundBackend::Pulse);
    } else if (auto sdl = std::make_unique<SdlSoundPlayer>(); sdl->open()) {
        // Asks for the driver's name before the move below empties sdl.
        std::fprintf(stderr, "pomelund: no sound server answers; playing through SDL's %s driver\n", sdl->driverName());
        use(std::move(sdl), SoundBackend::Sdl);
    } else {
        useSilence();
    }
}
