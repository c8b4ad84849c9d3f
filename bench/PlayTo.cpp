// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as main.cpp starts it, played by mouse clicks to a state whose memory is measured, and then left
// there: it prints "ready" when the state is reached. The game's own timers run on virtual time, so the boards
// and pauses take no real time; the sounds are the real player's. Its leaderboard folder is a fresh temporary
// one.
//
//   pomelund_play_to pause          the pause after a board that raised the level, its ticks all but the last
//   pomelund_play_to leaderboard    one game played to its end, the leaderboard window open
//   pomelund_play_to games N        N games, each to its leaderboard, which is closed again
#include "app/Program.h"
#include "leaderboard/Form3.h"
#include "tests/ManualClock.h"
#include "tests/TestSupport.h"

#include <QTemporaryDir>
#include <cstdio>

namespace {

// A game with a board finished, which raises the level, and then every life lost on the next board.
void playGame(GameDriver &game, ManualClock &clock)
{
    game.startGame();
    game.finishBoard();
    clock.advance(6 * game.form->Timer2.interval());
    game.loseAllLives();
}

} // namespace

int main(int argc, char **argv)
{
    const auto app = Program::makeApplication(argc, argv);
    const QStringList arguments = app->arguments();
    const QString state = arguments.value(1);
    const bool many = state == QLatin1String("games");
    const int games = many ? arguments.value(2).toInt() : 1;
    const bool known = state == QLatin1String("pause") || state == QLatin1String("leaderboard") || many;
    if (!known || games < 1) {
        std::fprintf(stderr, "usage: pomelund_play_to pause | leaderboard | games N\n");
        return 2;
    }
    const QTemporaryDir folder;
    Program::Services services;
    ManualClock clock;
    GameDriver game;
    game.form = std::make_unique<Form2>(services.forGame(clock, folder.path()));
    Program::start(*game.form, services, [&] {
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
    return app->exec();
}
