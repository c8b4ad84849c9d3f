#include "platform/SilentSoundPlayer.h"
#include "platform/SystemSoundPlayer.h"
#include "platform/WinSoundPlayer.h"

#include <cstdio>
#include <windows.h>

SystemSoundPlayer::SystemSoundPlayer() = default;
SystemSoundPlayer::~SystemSoundPlayer() = default;

SoundBackend SystemSoundPlayer::open()
{
    if (m_backend != SoundBackend::None)
        return m_backend;
    if (waveOutGetNumDevs() > 0) {
        m_player = std::make_unique<WinSoundPlayer>();
        m_backend = SoundBackend::WinMM;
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
