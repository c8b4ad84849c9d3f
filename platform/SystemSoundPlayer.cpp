#include "platform/SystemSoundPlayer.h"

#include "platform/PulseSoundPlayer.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/SilentSoundPlayer.h"

#include <cstdio>

SystemSoundPlayer::SystemSoundPlayer() = default;
SystemSoundPlayer::~SystemSoundPlayer() = default;

SoundBackend SystemSoundPlayer::open()
{
    if (m_backend != SoundBackend::None)
        return m_backend;
    if (auto pulse = std::make_unique<PulseSoundPlayer>(); pulse->open()) {
        m_player = std::move(pulse);
        m_backend = SoundBackend::Pulse;
    } else if (auto sdl = std::make_unique<SdlSoundPlayer>(); sdl->open()) {
        std::fprintf(stderr, "pomelund: no sound server answers; playing through SDL's %s driver\n", sdl->driverName());
        m_player = std::move(sdl);
        m_backend = SoundBackend::Sdl;
    } else {
        std::fprintf(stderr, "pomelund: no sound device; the game goes on without sound\n");
        m_player = std::make_unique<SilentSoundPlayer>();
        m_backend = SoundBackend::Silent;
    }
    return m_backend;
}

void SystemSoundPlayer::play(const QByteArray &wav, PlayMode mode)
{
    open();
    m_player->play(wav, mode);
}
