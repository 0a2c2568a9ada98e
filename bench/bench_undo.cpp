// Undo and redo of the largest steps of the largest event (1000 pairs at 500 tables, 64 boards,
// 100 rounds): a restart, and a round scored with its places posted; and what 100 whole-round
// steps keep. The window's refilling of the page shown is its own cost, left out here.

#include "LargestEvent.h"
#include "engine/Scoring.h"
#include "ui/frame/StepKinds.h"
#include "ui/history/EventHistory.h"

#include <QUndoStack>
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

using namespace quorvane;

namespace {

class NoPages final : public ui::StepHost {
public:
    void showStepped() override {}
    void showTyped(const ui::TypedCell&, const QString&) override {}
};

// What the Event Setup page does to restart an event of the same size.
void restart(EventModel& model) {
    for (int r = 0; r <= model.NRoundsToPlay; ++r) {
        InitRound(model, model.RoundList[r], r);
    }
    for (int p = 0; p <= model.NPairs; ++p) {
        InitPair(model.PairList[p], p);
    }
}

void rescore(EventModel& model, int r, std::uint64_t seed) {
    Random random(seed);
    FillRandomScores(model, model.RoundList[r], random);
    ScoreRound(model, model.RoundList[r]);
    PostRoundResults(model, r);
}

// One iteration takes the step back and makes it again.
void undoAndRedo(benchmark::State& state, void (*change)(EventModel&)) {
    auto model = bench::playedLargestEvent();
    NoPages pages;
    ui::EventHistory history(*model, pages);
    change(*model);
    history.record(ui::StepKinds::madeBy(QStringLiteral("RawScores")));
    for (auto _ : state) {
        history.stack().undo();
        history.stack().redo();
        benchmark::DoNotOptimize(model->PairList[1].Place[MaxRounds]);
    }
}

void BM_UndoAndRedoRestart(benchmark::State& state) {
    undoAndRedo(state, restart);
}
BENCHMARK(BM_UndoAndRedoRestart)->Unit(benchmark::kMillisecond);

void BM_UndoAndRedoScoringTheFirstRound(benchmark::State& state) {
    undoAndRedo(state, [](EventModel& model) { rescore(model, 1, 1); });
}
BENCHMARK(BM_UndoAndRedoScoringTheFirstRound)->Unit(benchmark::kMillisecond);

// Finding the step: the difference between the model and the history's copy, at the largest
// event, as after every checkpoint that changed it.
void BM_RecordScoringARound(benchmark::State& state) {
    auto model = bench::playedLargestEvent();
    NoPages pages;
    ui::EventHistory history(*model, pages);
    std::uint64_t seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rescore(*model, MaxRounds, ++seed);
        state.ResumeTiming();
        history.record(ui::StepKinds::madeBy(QStringLiteral("RawScores")));
    }
}
BENCHMARK(BM_RecordScoringARound)->Unit(benchmark::kMillisecond);

long residentKilobytes() {
    std::ifstream status("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    status >> pages >> resident;
    return resident * 4;
}

// 100 rounds rescored one after another, each a step: the counters give what the steps keep
// and how much the program grew by while they were taken, in megabytes.
void BM_HundredWholeRoundSteps(benchmark::State& state) {
    for (auto _ : state) {
        auto model = bench::playedLargestEvent();
        NoPages pages;
        ui::EventHistory history(*model, pages);
        const long before = residentKilobytes();
        for (int r = 1; r <= MaxRounds; ++r) {
            rescore(*model, r, 1000 + static_cast<std::uint64_t>(r));
            history.record(ui::StepKinds::madeBy(QStringLiteral("RawScores")));
        }
        state.counters["grown_MB"] = static_cast<double>(residentKilobytes() - before) / 1024.0;
        state.counters["steps"] = history.stack().count();
    }
}
BENCHMARK(BM_HundredWholeRoundSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
