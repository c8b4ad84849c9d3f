// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's hot paths. Each runs within one event of the user-interface thread, so each must stay well under
// one 20 ms clock tick. Time is virtual and sounds are recorded, not played: what is measured is the handlers'
// own work, never the length of a sound played in wait mode. No picture is decoded: each is drawn from the rows
// the build stored in the program.
#include "bench/BenchGame.h"
#include "game/GameState.h"
#include "resources/ResourceIds.h"
#include "tests/ManualClock.h"
#include "tests/RecordingSoundPlayer.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <utility>

namespace {

// A game in its first board, its window exposed on the screen.
struct RunningGame
{
    RunningGame()
    {
        game.startGame();
        QCoreApplication::processEvents();
    }

    ManualClock clock;
    RecordingSoundPlayer sound { clock };
    BenchGame game { sound, clock };
};

// The end of the pause between boards: Timer2's sixth tick unloads the board, loads the scene and sets up the
// next board with its ten pictures.
void SetupBoardAtPauseEnd(benchmark::State &bench)
{
    RunningGame run;
    Form2 &form = *run.game.form;
    for (auto _ : bench) {
        // The state a completed board leaves: the question clock stopped, five ticks of the pause gone.
        form.Timer1.stop();
        run.game.state().nPause = 5;
        form.Timer2.start();
        run.clock.advance(form.Timer2.interval());
        run.sound.clear(); // the record would grow with every run
    }
}

// Leads the game into a pause before a board of the next level, as a board that raised the level leaves it.
void enterPauseBeforeNextLevel(RunningGame &run)
{
    Form2 &form = *run.game.form;
    form.Timer1.stop();
    run.game.state().nLevel = int16_t((run.game.state().nLevel + 1) % 4);
    run.game.state().nPause = 0;
    form.Timer2.start();
}

// The end of the pause before a board of the next level: as above, on the next level's scene.
void SetupBoardAtLevelChange(benchmark::State &bench)
{
    RunningGame run;
    const int tick = run.game.form->Timer2.interval();
    for (auto _ : bench) {
        bench.PauseTiming();
        enterPauseBeforeNextLevel(run);
        run.clock.advance(5 * tick);
        bench.ResumeTiming();
        run.clock.advance(tick);
    }
}

// A right answer up to the next target: the effect (in virtual time), the score, the next picture and word.
void RightAnswerToNextTarget(benchmark::State &bench)
{
    RunningGame run;
    for (auto _ : bench) {
        // The board's last answer would complete it; its questions start over before that one.
        if (run.game.state().nQuestion == 9) {
            run.game.state().nQuestion = 0;
            run.sound.clear();
        }
        run.game.answerRight();
    }
}

// A scene as the game loads it (fetched afresh from the catalogue) and the whole window drawn over it.
void LoadScene(benchmark::State &bench)
{
    RunningGame run;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(run.game.resources.picture(ResourceId::SceneBase));
        run.game.form->repaint();
    }
}

double minimum(const std::vector<double> &runs)
{
    return *std::min_element(runs.begin(), runs.end());
}

double maximum(const std::vector<double> &runs)
{
    return *std::max_element(runs.begin(), runs.end());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    using Case = std::pair<const char *, void (*)(benchmark::State &)>;
    for (const auto &[name, function] : { Case { "SetupBoardAtPauseEnd", &SetupBoardAtPauseEnd },
             Case { "SetupBoardAtLevelChange", &SetupBoardAtLevelChange },
             Case { "RightAnswerToNextTarget", &RightAnswerToNextTarget }, Case { "LoadScene", &LoadScene } })
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics("min", minimum)
            ->ComputeStatistics("max", maximum);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
