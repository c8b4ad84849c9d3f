// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/QtTimerDriver.h"
#include "game/Form2.h"
#include "game/RandomSource.h"
#include "leaderboard/RankFolder.h"
#include "platform/AppFolders.h"
#include "platform/SongFont.h"
#include "platform/SystemSoundPlayer.h"
#include "resources/Resources.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char **argv)
{
    // A shell outside a login session, such as a root shell, has no XDG_RUNTIME_DIR; Qt would warn at every start
    // and then use this same private folder.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/runtime-") + QDir::home().dirName();
        QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    // Where no locale is set at all, as in a fresh minimal system, Qt would warn that "C" is no UTF-8 locale and
    // take C.UTF-8 for the characters: so does the game, without the warning. A locale that was chosen stays, and
    // so does Qt's warning about it.
    if (qEnvironmentVariableIsEmpty("LC_ALL") && qEnvironmentVariableIsEmpty("LC_CTYPE")
        && qEnvironmentVariableIsEmpty("LANG"))
        qputenv("LC_CTYPE", "C.UTF-8");
    QApplication app(argc, argv);
    // A steady cursor in the leaderboard's name box: a blinking one would wake the program twice a second while it
    // waits.
    QApplication::setCursorFlashTime(0);
    QCoreApplication::setApplicationVersion(QStringLiteral(POMELUND_VERSION));
    installSongFont();

    Resources resources;
    SystemSoundPlayer sound;
    QtTimerDriver timers;
    ClockSeededRandom random;
    const QString leaderboardFolder = RankFolder::choose(QCoreApplication::applicationDirPath(), AppFolders::perUser());
    Form2 game({ resources, sound, timers, random, leaderboardFolder });
    game.show();
    // The window first; then the choice of the sound player, and every picture decoded once, so that no board
    // and no scene waits for its first decoding.
    QTimer::singleShot(0, &game, [&sound, &resources] {
        sound.open();
        resources.decodeAllPictures();
    });
    return app.exec();
}
