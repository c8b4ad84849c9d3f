#pragma once

#include "platform/SoundPlayer.h"

#include <SDL.h>

// The program's player: one SDL audio device, 8-bit mono 22 050 Hz. SDL mixes on its own thread from a queue it
// copies into, so a new request only has to clear the queue and queue the new samples. Where no audio server
// runs it falls back to SDL's dummy driver, which still consumes the queue in real time. The device opens at the
// first request or open(), whichever comes first: probing for a sound server can take a tenth of a second,
// which the program spends after its window is on screen.
class SdlSoundPlayer : public SoundPlayer
{
public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer &) = delete;
    SdlSoundPlayer &operator=(const SdlSoundPlayer &) = delete;

    void play(const QByteArray &wav, PlayMode mode) override;

    bool open(); // true when a device is open, if only SDL's dummy one
    const char *driverName() const;
    quint32 queuedBytes() const; // bytes of the current sound not yet handed to the device

private:
    bool openDevice();
    bool m_opened = false;
    void waitUntilPlayed() const;

    SDL_AudioDeviceID m_device = 0;
    SDL_AudioSpec m_spec {};
};
