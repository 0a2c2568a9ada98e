// Undo and redo of the largest steps of the largest event (1000 pairs at 500 tables, 64 boards,
// 100 rounds): a restart, and a round scored with its places posted; and what 100 whole-round
// steps keep. The window's refilling of the page shown is its own cost, left out here.

#include "LargestEvent.h"
#include "engine/Scoring.h"
#include "ui/frame/StepKinds.h"
#include "ui/history/EventHistory.h"

#include <QUndoStack>
#include <benchmark/benchmark.h>

#include <malloc.h>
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

// The bytes taken from the heap, large blocks included.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

// The round scored and posted as leaving the Raw Scores page does, in the round the director is
// in, which the history has followed there.
void scoreAsThePageDoes(ui::EventHistory& history, EventModel& model, int r, std::uint64_t seed) {
    const ui::EventHistory::StepKind scoring = ui::StepKinds::madeBy(QStringLiteral("RawScores"));
    model.CurrentRound = r;
    history.record(scoring);
    rescore(model, r, seed);
    history.record(scoring);
}

// One iteration takes the step back and makes it again; the counter gives what the step keeps.
void undoAndRedo(benchmark::State& state,
                 void (*change)(ui::EventHistory& history, EventModel& model)) {
    auto model = bench::playedLargestEvent();
    NoPages pages;
    ui::EventHistory history(*model, pages);
    const double before = heapMegabytes();
    change(history, *model);
    state.counters["step_MB"] = heapMegabytes() - before;
    for (auto _ : state) {
        history.stack().undo();
        history.stack().redo();
        benchmark::DoNotOptimize(model->PairList[1].Place[MaxRounds]);
    }
}

void BM_UndoAndRedoRestart(benchmark::State& state) {
    undoAndRedo(state, [](ui::EventHistory& history, EventModel& model) {
        restart(model);
        history.expect(ui::StepKinds::setUpAfresh());
        history.record(ui::StepKinds::madeBy(QStringLiteral("Event")));
    });
}
BENCHMARK(BM_UndoAndRedoRestart)->Unit(benchmark::kMillisecond);

void BM_UndoAndRedoScoringTheFirstRound(benchmark::State& state) {
    undoAndRedo(state, [](ui::EventHistory& history, EventModel& model) {
        scoreAsThePageDoes(history, model, 1, 1);
    });
}
BENCHMARK(BM_UndoAndRedoScoringTheFirstRound)->Unit(benchmark::kMillisecond);

// Finding the step of a round scored: the difference between the model and the history's copy
// in the round and the pairs' results, at the largest event.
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

// 100 whole-round steps, each taken and kept: the counter gives what the steps keep together.
void hundredWholeRoundSteps(benchmark::State& state, std::unique_ptr<EventModel> (*event)()) {
    for (auto _ : state) {
        auto model = event();
        NoPages pages;
        ui::EventHistory history(*model, pages);
        const double before = heapMegabytes();
        for (int r = 1; r <= MaxRounds; ++r) {
            scoreAsThePageDoes(history, *model, r, 1000 + static_cast<std::uint64_t>(r));
        }
        state.counters["steps_MB"] = heapMegabytes() - before;
        state.counters["steps"] = history.stack().count();
    }
}

// The event as it is played: each round scored in its turn, after the one before.
void BM_HundredRoundsScoredInTurn(benchmark::State& state) {
    hundredWholeRoundSteps(state, [] {
        auto model = bench::largestEvent(MaxRounds);
        for (int r = 1; r <= MaxRounds; ++r) {
            bench::drawRoundRobin(*model, r);
        }
        return model;
    });
}
BENCHMARK(BM_HundredRoundsScoredInTurn)->Unit(benchmark::kMillisecond)->Iterations(1);

// The most a round step keeps: every round of an event played through scored again, each
// reposting the standings of every round after it.
void BM_HundredRoundsRescored(benchmark::State& state) {
    hundredWholeRoundSteps(state, bench::playedLargestEvent);
}
BENCHMARK(BM_HundredRoundsRescored)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
