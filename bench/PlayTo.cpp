// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as main.cpp starts it, played by mouse clicks to a state whose memory is measured, and then left
// there: it prints "ready" when the state is reached. The game's own timers run on virtual time, so the boards
// and pauses take no real time; the sounds are the real player's.
//
//   pomelund_play_to pause          the pause after a board that raised the level, its ticks all but the last
//   pomelund_play_to leaderboard    one game played to its end, the leaderboard window open
//   pomelund_play_to games N        N games, each to its leaderboard, which is closed again
#include "bench/BenchGame.h"
#include "leaderboard/Form3.h"
#include "platform/SystemSoundPlayer.h"
#include "tests/ManualClock.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

// A game with a board finished, which raises the level, and then every life lost on the next board.
void playGame(BenchGame &game, ManualClock &clock)
{
    game.startGame();
    game.finishBoard();
    clock.advance(6 * game.form->Timer2.interval());
    game.loseAllLives();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString state = arguments.value(1);
    const bool many = state == QLatin1String("games");
    const int games = many ? arguments.value(2).toInt() : 1;
    const bool known = state == QLatin1String("pause") || state == QLatin1String("leaderboard") || many;
    if (!known || games < 1) {
        std::fprintf(stderr, "usage: pomelund_play_to pause | leaderboard | games N\n");
        return 2;
    }
    SystemSoundPlayer sound;
    ManualClock clock;
    BenchGame game(sound, clock);
    game.form->show();
    QTimer::singleShot(0, game.form.get(), [&] {
        sound.open();
        QApplication::processEvents();
        if (state == QLatin1String("pause")) {
            game.startGame();
            game.finishBoard();
            clock.advance(5 * game.form->Timer2.interval());
        } else {
            for (int i = 0; i < games; ++i) {
                playGame(game, clock);
                QApplication::processEvents();
                if (many)
                    game.form->LeaderboardWindow.close();
                QApplication::processEvents();
            }
        }
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}
