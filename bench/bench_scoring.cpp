// Scoring one round of the largest event: 1000 pairs at 500 tables, 64 boards.

#include "LargestEvent.h"
#include "engine/ScoreCells.h"
#include "engine/Scoring.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace quorvane;

namespace {

// Table t seats pairs 2t-1 and 2t, so table 500 holds 999 and 1000. Each seating is written twice,
// in the round's NSPair and EWPair and in both pairs' Opponent entry for round 1, and the two must
// agree.
std::unique_ptr<EventModel> largestScoredRound() {
    auto model = bench::largestEvent(1);
    Random random(20261220);
    RoundRec& round = model->RoundList[1];
    for (int t = 1; t <= model->NTables; ++t) {
        round.NSPair[t] = 2 * t - 1;
        round.EWPair[t] = 2 * t;
        model->PairList[2 * t - 1].Opponent[1] = 2 * t;
        model->PairList[2 * t].Opponent[1] = 2 * t - 1;
    }
    FillRandomScores(*model, round, random);
    return model;
}

// The round is built once, before the timed loop, so each iteration scores and posts the same
// round again over its own earlier results.
void BM_ScoreAndPostLargestRound(benchmark::State& state) {
    auto model = largestScoredRound();
    for (auto _ : state) {
        ScoreRound(*model, model->RoundList[1]);
        PostRoundResults(*model, 1);
        benchmark::DoNotOptimize(model->PairList[1].Place[1]);
    }
}
BENCHMARK(BM_ScoreAndPostLargestRound)->Unit(benchmark::kMillisecond);

// The same round with one cell in ten ruled, each kind of ruling in turn, scored on the WBF
// continuous scale.
void BM_ScoreAndPostLargestRoundWithRulings(benchmark::State& state) {
    auto model = largestScoredRound();
    model->Scale = VPScale::WBF20Continuous;
    // A reference into the model, so the rulings entered through it are there when
    // PostRoundResults looks the round up by number.
    RoundRec& round = model->RoundList[1];
    const std::array<const char*, 6> rulings{"NP", "A+", "A", "A-/A-", "+3/-1", "420/-100"};
    Random random(20261221);
    std::size_t next = 0;
    for (int t = 1; t <= model->NTables; ++t) {
        for (int b = 1; b <= model->NBdsPerRound; ++b) {
            if (random.below(10) == 0) {
                // The index moves on only when a cell is ruled, so the kinds rotate evenly: the
                // seventh ruled cell has index 6 % 6 = 0 and gets "NP" again.
                EnterCell(round, t, b, rulings[next++ % rulings.size()]);
            }
        }
    }
    state.counters["ruled cells"] = static_cast<double>(round.Rulings.size());
    for (auto _ : state) {
        ScoreRound(*model, round);
        PostRoundResults(*model, 1);
        benchmark::DoNotOptimize(model->PairList[1].Place[1]);
    }
}
BENCHMARK(BM_ScoreAndPostLargestRoundWithRulings)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
