// Scoring one round of the largest event: 1000 pairs at 500 tables, 64 boards.

#include "LargestEvent.h"
#include "engine/Scoring.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace quorvane;

namespace {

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

void BM_ScoreAndPostLargestRound(benchmark::State& state) {
    auto model = largestScoredRound();
    for (auto _ : state) {
        ScoreRound(*model, model->RoundList[1]);
        PostRoundResults(*model, 1);
        benchmark::DoNotOptimize(model->PairList[1].Place[1]);
    }
}
BENCHMARK(BM_ScoreAndPostLargestRound)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
