// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Program.h"

#include "leaderboard/RankFolder.h"
#include "platform/SongFont.h"
#include "platform/core/AppFolders.h"

#include <QDir>
#include <QTimer>

std::unique_ptr<QApplication> Program::makeApplication(int &argc, char **argv)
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
    auto app = std::make_unique<QApplication>(argc, argv);
    // A steady cursor in the leaderboard's name box: a blinking one would wake the program twice a second while it
    // waits.
    QApplication::setCursorFlashTime(0);
    QCoreApplication::setApplicationVersion(QStringLiteral(POMELUND_VERSION));
    return app;
}

QString Program::leaderboardFolder()
{
    return RankFolder::choose(QCoreApplication::applicationDirPath(), AppFolders::perUser());
}

Form2::Services Program::Services::forGame(TimerDriver &timers, const QString &leaderboardFolder)
{
    return { resources, sound, timers, random, leaderboardFolder };
}

// The window first: the font set-up reads the system's font configuration, which the window needs only to draw its
// first text. The sound player is chosen at the first press of a mouse button, which is what first asks for a
// sound; a benchmark that starts a game without one has it chosen just before.
void Program::start(Form2 &game, Services &services, const std::function<void()> &started)
{
    game.show();
    SongFont::install();
    if (!started) {
        services.sound.openAtFirstPress();
        return;
    }
    QTimer::singleShot(0, &game, [&services, started] {
        services.sound.open();
        started();
    });
}
