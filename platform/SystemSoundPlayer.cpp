// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SystemSoundPlayer.h"

#include "platform/SilentSoundPlayer.h"
#include "platform/SoundLog.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Opens the player at the first press of a mouse button that the program receives, and then looks no more.
class FirstPress : public QObject
{
public:
    // Installed on the application object, the filter sees events for all objects of the main
    // thread; the application must therefore exist before this is constructed.
    explicit FirstPress(SystemSoundPlayer &player)
        : m_player(player)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            // Removed before the player opens, so that no later press, not even one delivered
            // while open() runs, comes back here.
            QCoreApplication::instance()->removeEventFilter(this);
            m_player.open();
        }
        // The press is only observed; returning true would keep it from the object it was meant
        // for.
        return false;
    }

private:
    SystemSoundPlayer &m_player;
};

} // namespace

SystemSoundPlayer::SystemSoundPlayer() = default;
SystemSoundPlayer::~SystemSoundPlayer() = default;

SoundBackend SystemSoundPlayer::open()
{
    // None means that no player has been chosen yet. Once use() has stored another value, further
    // calls return it without choosing again.
    if (m_backend == SoundBackend::None)
        choose();
    return m_backend;
}

void SystemSoundPlayer::openAtFirstPress()
{
    m_firstPress = std::make_unique<FirstPress>(*this);
}

void SystemSoundPlayer::play(const QByteArray &wav, PlayMode mode)
{
    // A sound may be asked for before any press, so the player is opened here if need be; m_player
    // is set only through use().
    open();
    m_player->play(wav, mode);
}

void SystemSoundPlayer::use(std::unique_ptr<SoundPlayer> player, SoundBackend backend)
{
    m_player = std::move(player);
    m_backend = backend;
}

void SystemSoundPlayer::useSilence()
{
    qCWarning(lcSound, "no sound device; the game goes on without sound");
    // Silent counts as a choice like the others, so open() does not search again after this.
    use(std::make_unique<SilentSoundPlayer>(), SoundBackend::Silent);
}
