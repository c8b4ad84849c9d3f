// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"
#include "platform/WaitLimit.h"

#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <mutex>

struct SdlLibrary;

// The player where no sound server answers: an SDL audio device, 8-bit mono 22 050 Hz, fed from the player's own
// copy of the current sound by SDL's audio thread. A new request swaps the sound under the device's lock, so the
// old one stops at the next device buffer. Wait mode returns when the device has taken the whole sound, or at the
// sound's wait limit. The device is opened for a sound and closed 100 ms after it has played, so that no audio thread
// runs while the game is silent. SDL itself is loaded when a player is first opened.
class SdlSoundPlayer : public SoundPlayer
{
public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer &) = delete;
    SdlSoundPlayer &operator=(const SdlSoundPlayer &) = delete;

    void play(const QByteArray &wav, PlayMode mode) override;

    bool open(); // true when SDL has a device to play on; the device is closed again until the first sound
    const char *driverName() const;
    quint32 queuedBytes() const; // bytes of the current sound not yet handed to the device

private:
    bool openDevice();
    void useSound(QByteArray samples);
    void closeWhenPlayed();
    static void feed(void *player, quint8 *stream, int length); // SDL's audio callback

    bool m_opened = false;
    bool m_usable = false;
    const SdlLibrary *m_sdl = nullptr; // once opened
    quint32 m_device = 0; // an SDL_AudioDeviceID; SDL's headers stay with the player's own files
    QTimer m_closeTimer;

    // Read by SDL's audio thread under the device's lock.
    QByteArray m_sound; // the samples alone
    qsizetype m_position = 0;

    std::mutex m_playedMutex;
    std::condition_variable m_playedSignal;
    bool m_played = true; // every sample of the current sound has been handed to the device
    WaitLimit m_waitLimit;
    // The device did not take a sound by its wait limit and has asked for no samples since. It is not closed
    // meanwhile: SDL would wait for its audio thread, which waits for the device.
    std::atomic<bool> m_stalled = false;
};
