#include "platform/SdlSoundPlayer.h"

#include <QtGlobal>

namespace {

constexpr int SampleRate = 22050;
constexpr Uint16 DeviceBufferSamples = 512; // about 23 ms: short enough that a new request cuts in at once

} // namespace

SdlSoundPlayer::SdlSoundPlayer() = default;

bool SdlSoundPlayer::open()
{
    if (m_opened)
        return m_device != 0;
    m_opened = true;
    // Without this SDL installs its own SIGINT/SIGTERM handlers and the program no longer ends on SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (openDevice())
        return true;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (openDevice())
        return true;
    qWarning("No audio device: %s", SDL_GetError());
    return false;
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    if (m_device != 0)
        SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundPlayer::openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted {};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_U8;
    wanted.channels = 1;
    wanted.samples = DeviceBufferSamples;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &m_spec, 0);
    if (m_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

const char *SdlSoundPlayer::driverName() const
{
    return SDL_GetCurrentAudioDriver();
}

quint32 SdlSoundPlayer::queuedBytes() const
{
    return m_device != 0 ? SDL_GetQueuedAudioSize(m_device) : 0;
}

void SdlSoundPlayer::play(const QByteArray &wav, PlayMode mode)
{
    if (!open())
        return;
    SDL_ClearQueuedAudio(m_device);
    if (wav.isEmpty())
        return;

    SDL_AudioSpec fileFormat {};
    Uint8 *samples = nullptr;
    Uint32 length = 0;
    SDL_RWops *source = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    if (SDL_LoadWAV_RW(source, 1, &fileFormat, &samples, &length) == nullptr)
        return;

    // SDL_LoadWAV_RW has already copied the samples out of the caller's buffer; convert them if the file is not
    // in the device's format, then queue them (SDL copies again).
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(
        &cvt, fileFormat.format, fileFormat.channels, fileFormat.freq, m_spec.format, m_spec.channels, m_spec.freq);
    if (needed > 0) {
        cvt.len = int(length);
        cvt.buf = static_cast<Uint8 *>(SDL_malloc(size_t(length) * size_t(cvt.len_mult)));
        if (cvt.buf != nullptr) {
            SDL_memcpy(cvt.buf, samples, length);
            if (SDL_ConvertAudio(&cvt) == 0)
                SDL_QueueAudio(m_device, cvt.buf, Uint32(cvt.len_cvt));
            SDL_free(cvt.buf);
        }
    } else if (needed == 0) {
        SDL_QueueAudio(m_device, samples, length);
    }
    SDL_FreeWAV(samples);

    if (mode == PlayMode::Wait)
        waitUntilPlayed();
}

// Once the queue is empty the last samples are in the device, where no later request can cut them: the next
// sound may be queued at once and follows without a gap.
void SdlSoundPlayer::waitUntilPlayed() const
{
    while (SDL_GetQueuedAudioSize(m_device) > 0)
        SDL_Delay(1);
}
