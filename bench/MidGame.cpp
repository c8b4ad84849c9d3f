// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as main.cpp starts it, with a game started at once: a board on the screen, the question clock
// ticking, the first word spoken and then no answer (a child thinking; a question times out after 10 s). Used
// to measure what a running game costs between answers.
#include "bench/BenchGame.h"
#include "controls/QtTimerDriver.h"
#include "platform/SystemSoundPlayer.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SystemSoundPlayer sound;
    QtTimerDriver timers;
    BenchGame game(sound, timers);
    game.form->show();
    QTimer::singleShot(0, game.form.get(), [&sound, &game] {
        sound.open();
        game.startGame();
    });
    return app.exec();
}
