// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SdlSoundPlayer.h"

#include "platform/SdlLibrary.h"
#include "platform/core/WavFormat.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int SampleRate = 22050;
constexpr Uint16 DeviceBufferSamples = 512; // about 23 ms: short enough that a new request cuts in at once
constexpr int CloseDelayMs = 100; // after a sound: a sound soon after finds the device still open

// The device's lock for the lifetime of a scope; nothing when no device is open.
class DeviceLocked
{
public:
    DeviceLocked(const SdlLibrary *sdl, SDL_AudioDeviceID device)
        : m_sdl(sdl)
        , m_device(device)
    {
        if (m_device != 0)
            m_sdl->LockAudioDevice(m_device);
    }
    ~DeviceLocked()
    {
        if (m_device != 0)
            m_sdl->UnlockAudioDevice(m_device);
    }
    DeviceLocked(const DeviceLocked &) = delete;
    DeviceLocked &operator=(const DeviceLocked &) = delete;

private:
    const SdlLibrary *m_sdl;
    SDL_AudioDeviceID m_device;
};

} // namespace

SdlSoundPlayer::SdlSoundPlayer()
{
    m_closeTimer.setSingleShot(true);
    QObject::connect(&m_closeTimer, &QTimer::timeout, [this] { closeWhenPlayed(); });
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    if (m_stalled) {
        // Left open, and SDL with it, as the process ends: paused, the device never calls back into this player.
        m_sdl->PauseAudioDevice(m_device, 1);
        return;
    }
    if (m_device != 0)
        m_sdl->CloseAudioDevice(m_device);
    if (m_usable)
        m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundPlayer::open()
{
    if (m_opened)
        return m_usable;
    m_opened = true;
    m_sdl = SdlLibrary::load();
    if (m_sdl == nullptr)
        return false;
    // Without this SDL installs its own SIGINT/SIGTERM handlers and the program no longer ends on SIGTERM.
    m_sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (m_sdl->InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (!openDevice()) {
        m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_sdl->CloseAudioDevice(m_device);
    m_device = 0;
    m_usable = true;
    return true;
}

bool SdlSoundPlayer::openDevice()
{
    SDL_AudioSpec wanted {};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_U8;
    wanted.channels = 1;
    wanted.samples = DeviceBufferSamples;
    wanted.callback = &SdlSoundPlayer::feed;
    wanted.userdata = this;
    SDL_AudioSpec obtained {};
    m_device = m_sdl->OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (m_device == 0)
        return false;
    m_sdl->PauseAudioDevice(m_device, 0);
    return true;
}

const char *SdlSoundPlayer::driverName() const
{
    return m_sdl->GetCurrentAudioDriver();
}

quint32 SdlSoundPlayer::queuedBytes() const
{
    DeviceLocked locked(m_sdl, m_device);
    return quint32(m_sound.size() - m_position);
}

void SdlSoundPlayer::play(const QByteArray &wav, PlayMode mode)
{
    if (!open())
        return;
    const std::optional<WavFormat> format = readWavFormat(wav);
    const bool playable = format && format->isMono8Bit(SampleRate);
    // The player's own copy: the caller may refill its buffer at once.
    useSound(playable ? QByteArray(wav.constData() + format->dataOffset, format->dataBytes) : QByteArray());
    if (!playable) {
        m_closeTimer.start(CloseDelayMs);
        return;
    }
    if (m_device == 0 && !openDevice())
        return;
    m_closeTimer.start(int(std::ceil(format->durationMs())) + CloseDelayMs);

    if (mode != PlayMode::Wait)
        return;
    // Once every sample is in the device no later request can cut them: the next sound may follow at once. A
    // device that has not taken them by the sound's limit is not waited for: the sound is cut, and the game goes on.
    std::unique_lock lock(m_playedMutex);
    if (m_playedSignal.wait_for(lock, WaitLimit::of(*format), [this] { return m_played; }))
        return;
    lock.unlock();
    useSound(QByteArray());
    m_stalled = true;
    m_waitLimit.reportCut();
}

// Puts the samples in place of the sound still playing, which stops at the next device buffer.
void SdlSoundPlayer::useSound(QByteArray samples)
{
    DeviceLocked locked(m_sdl, m_device);
    m_sound = std::move(samples);
    m_position = 0;
    std::lock_guard guard(m_playedMutex);
    m_played = m_sound.isEmpty();
}

void SdlSoundPlayer::closeWhenPlayed()
{
    if (m_device == 0 || m_stalled)
        return;
    if (queuedBytes() > 0) {
        m_closeTimer.start(CloseDelayMs);
        return;
    }
    m_sdl->CloseAudioDevice(m_device);
    m_device = 0;
}

// On SDL's audio thread, with the device locked.
void SdlSoundPlayer::feed(void *player, Uint8 *stream, int length)
{
    auto *self = static_cast<SdlSoundPlayer *>(player);
    self->m_stalled = false;
    const qsizetype count = std::min<qsizetype>(length, self->m_sound.size() - self->m_position);
    std::memcpy(stream, self->m_sound.constData() + self->m_position, size_t(count));
    std::memset(stream + count, 0x80, size_t(length - count)); // unsigned 8-bit silence
    self->m_position += count;
    if (self->m_position < self->m_sound.size())
        return;
    {
        std::lock_guard guard(self->m_playedMutex);
        if (self->m_played)
            return;
        self->m_played = true;
    }
    self->m_playedSignal.notify_all();
}
