// MakeDraw on the largest fields, easy and hard, against the naive depth-first search that it
// replaces, and the cost of recording the explanation of every table: MakeDraw with and
// without it in turn, draw by draw, so that whatever else the machine is doing weighs on both
// alike. The naive search gets 10 s a case; a case that runs out reports that instead of a time.

#include "../tests/engine/NaiveDraw.h"

#include "engine/Draw.h"
#include "engine/Scoring.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

constexpr std::uint64_t Seed = 20261220;

std::unique_ptr<EventModel> newEvent(int pairs) {
    auto model = std::make_unique<EventModel>();
    model->NPairs = pairs;
    model->NTables = pairs / 2 + pairs % 2;
    model->OddPairs = pairs % 2 != 0;
    model->NBdsPerRound = 4;
    model->MaxBoardNo = 32;
    model->NRoundsToPlay = std::min(pairs - 1, MaxRounds);
    model->CurrentRound = 1;
    model->EventStarted = true;
    for (int r = 0; r <= model->NRoundsToPlay; ++r) {
        InitRound(*model, model->RoundList[r], r);
    }
    for (int p = 0; p <= pairs; ++p) {
        InitPair(model->PairList[p], p);
    }
    return model;
}

// Rounds 1..round-1 played as a director would play them: each drawn on the standings after the
// round before (the first at random), scored from random scores and posted.
std::unique_ptr<EventModel> realisticEvent(int pairs, int round) {
    auto model = newEvent(pairs);
    Random random(Seed);
    for (int r = 1; r < round; ++r) {
        model->CurrentRound = r;
        model->DrawBasisRound = r - 1;
        if (!MakeDraw(*model, random, [](const std::string&) {})) {
            return nullptr;
        }
        RoundRec& played = model->RoundList[r];
        PostDraw(*model, played);
        FillRandomScores(*model, played, random);
        ScoreRound(*model, played);
        PostRoundResults(*model, r);
    }
    model->CurrentRound = round;
    model->DrawBasisRound = round - 1;
    return model;
}

// Blocks of six pairs at the bottom of the order, each with the history of six pairs that leaves
// them no draw among themselves (two triangles of pairs that may still meet), and no block may
// meet another. Every pair above the blocks has them all on record, except the rescuers at the
// very top, who alone can seat the blocks. With no rescuers there is no draw at all; with two
// rescuers a block, the first complete seating puts every rescuer against a block pair, as far
// down the depth-first order as can be.
std::unique_ptr<EventModel> blockedEvent(int pairs, int blocks, int rescuers) {
    auto model = newEvent(pairs);
    const int firstBlocked = pairs - 6 * blocks + 1;
    const int withoutDraw[3][3][2] = {
        {{1, 5}, {2, 6}, {3, 4}}, {{1, 6}, {2, 4}, {3, 5}}, {{1, 4}, {2, 5}, {3, 6}}};
    for (int b = 0; b < blocks; ++b) {
        const int base = firstBlocked + 6 * b - 1;
        for (int q = 0; q < 3; ++q) {
            for (const auto& [x, y] : withoutDraw[q]) {
                model->PairList[base + x].Opponent[q + 1] = base + y;
                model->PairList[base + y].Opponent[q + 1] = base + x;
            }
        }
    }
    int lastRound = 3;
    for (int p = rescuers + 1; p <= pairs; ++p) {
        // A pair's record holds every blocked pair below its own block, from round 4 on.
        const int below =
            p < firstBlocked ? firstBlocked : firstBlocked + (p - firstBlocked) / 6 * 6 + 6;
        int q = 4;
        for (int other = below; other <= pairs; ++other) {
            model->PairList[p].Opponent[q++] = other;
        }
        lastRound = std::max(lastRound, q - 1);
    }
    model->CurrentRound = lastRound;
    model->DrawBasisRound = 1;
    for (int p = 1; p <= pairs; ++p) {
        model->PairList[p].Place[1] = p - 1;
    }
    return model;
}

struct Case {
    const char* name;
    int pairs;
    int round; // for a realistic event: the round drawn
    int blocks;
    int rescuers;
    bool drawExists;
};

// Building a realistic history takes longer than drawing it, so each case is built once. Null,
// with the benchmark skipped, when an earlier round of the history found no draw.
EventModel* eventFor(benchmark::State& state, const Case& c) {
    static std::map<std::string, std::unique_ptr<EventModel>> built;
    auto& model = built[c.name];
    if (!model) {
        model = c.blocks == 0 ? realisticEvent(c.pairs, c.round)
                              : blockedEvent(c.pairs, c.blocks, c.rescuers);
    }
    if (!model) {
        state.SkipWithError("the event's history could not be drawn");
    }
    return model.get();
}

bool drawOnce(EventModel& model, DrawExplanation* explanation) {
    Random random(Seed);
    const bool drawn = MakeDraw(
        model, random, [](const std::string&) {}, explanation);
    benchmark::ClobberMemory();
    return drawn;
}

void BM_MakeDraw(benchmark::State& state, Case c) {
    EventModel* model = eventFor(state, c);
    if (model == nullptr) {
        return;
    }
    for (auto _ : state) {
        if (drawOnce(*model, nullptr) != c.drawExists) {
            state.SkipWithError("the draw's outcome is not the one the case was built for");
            break;
        }
    }
}

// Each iteration draws twice, once recording and once not, the order swapped every iteration so
// that neither always finds the caches as the other left them. The iteration's time is that of
// both; the counters split it, and recording_pct is what the recording adds to a plain draw.
void BM_ExplanationCost(benchmark::State& state, Case c) {
    EventModel* model = eventFor(state, c);
    if (model == nullptr) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    DrawExplanation explanation;
    Clock::duration plain{};
    Clock::duration explained{};
    bool explainedFirst = false;
    for (auto _ : state) {
        bool drawn = true;
        for (const bool recording : {explainedFirst, !explainedFirst}) {
            const Clock::time_point start = Clock::now();
            drawn = drawOnce(*model, recording ? &explanation : nullptr) == c.drawExists && drawn;
            (recording ? explained : plain) += Clock::now() - start;
        }
        explainedFirst = !explainedFirst;
        if (!drawn) {
            state.SkipWithError("the draw's outcome is not the one the case was built for");
            break;
        }
    }
    const auto milliseconds = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    using Counter = benchmark::Counter;
    state.counters["plain_ms"] = Counter(milliseconds(plain), Counter::kAvgIterations);
    state.counters["explained_ms"] = Counter(milliseconds(explained), Counter::kAvgIterations);
    state.counters["recording_pct"] =
        plain.count() > 0 ? 100.0 * (milliseconds(explained) / milliseconds(plain) - 1.0) : 0.0;
}

void BM_NaiveDraw(benchmark::State& state, Case c) {
    // A case that ran out of time once would again: later repetitions report it without waiting.
    static std::set<std::string> capped;
    if (capped.count(c.name) != 0) {
        state.SkipWithError("naive search hit the 10 s cap");
        return;
    }
    EventModel* model = eventFor(state, c);
    if (model == nullptr) {
        return;
    }
    for (auto _ : state) {
        Random random(Seed);
        oracle::NaiveDraw naive(*model, oracle::NaiveDraw::Clock::now() + std::chrono::seconds(10));
        const bool drawn = naive.makeDraw(random);
        if (naive.timedOut()) {
            capped.insert(c.name);
            state.SkipWithError("naive search hit the 10 s cap");
            break;
        }
        if (drawn != c.drawExists) {
            state.SkipWithError("the draw's outcome is not the one the case was built for");
            break;
        }
    }
}

const Case cases[] = {
    {"Round1_1000", 1000, 1, 0, 0, true},     {"Round10_1000", 1000, 10, 0, 0, true},
    {"Round50_1000", 1000, 50, 0, 0, true},   {"Round99_1000", 1000, 99, 0, 0, true},
    {"Round99_999", 999, 99, 0, 0, true}, // an odd field: one pair sits out each round
    {"NoDraw_200", 200, 0, 1, 0, false},      {"NoDraw_1000", 1000, 0, 1, 0, false},
    {"LateDraw_200", 200, 0, 1, 2, true},     {"LateDraw_1000", 1000, 0, 1, 2, true},
    {"ManyBlocks_200", 200, 0, 16, 32, true}, {"ManyBlocks_1000", 1000, 0, 16, 32, true},
};

// The least of the repetitions beside the median: on a machine busy with other work it is the
// steadier measure of what a draw itself costs, and of the difference between two.
double least(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

benchmark::internal::Benchmark* registerDraw(const std::string& name,
                                             void (*run)(benchmark::State&, Case), const Case& c) {
    return benchmark::RegisterBenchmark(name.c_str(), run, c)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ComputeStatistics("min", least)
        ->ReportAggregatesOnly(true);
}

int registerCases() {
    for (const Case& c : cases) {
        registerDraw(std::string("MakeDraw/") + c.name, BM_MakeDraw, c);
        // The difference is a few per cent of a draw of a tenth of a millisecond on the smaller
        // fields: only some thousands of pairs of draws bring it out of the noise.
        registerDraw(std::string("ExplanationCost/") + c.name, BM_ExplanationCost, c)->MinTime(2.0);
        registerDraw(std::string("NaiveDraw/") + c.name, BM_NaiveDraw, c);
    }
    return 0;
}

const int registered = registerCases();

} // namespace

BENCHMARK_MAIN();
