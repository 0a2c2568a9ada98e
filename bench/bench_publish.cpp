// Publishing the largest event: 1000 pairs at 500 tables, 64 boards a round, 100 rounds, all
// scored. BM_EventWebPage writes the whole event's web page (standings after round 100 with
// every round's VPs, then each round's 500 matches and 64 datums); the live pages are what the
// phone server regenerates when the model changes; BM_Csv writes the cells of the largest IMP
// Results grid (1002 rows by 67 columns).

#include "LargestEvent.h"
#include "publish/Csv.h"
#include "publish/EventWebPage.h"
#include "publish/LivePages.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

const EventModel& largestEvent() {
    static const auto model = bench::playedLargestEvent();
    return *model;
}

void reportBytes(benchmark::State& state, std::size_t bytes) {
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

template <typename Write> void timePage(benchmark::State& state, Write write) {
    const EventModel& model = largestEvent();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string page = write(model);
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    reportBytes(state, bytes);
}

void BM_EventWebPage(benchmark::State& state) {
    timePage(state, [](const EventModel& m) { return publish::eventWebPage(m, MaxRounds); });
}

void BM_LiveStandingsPage(benchmark::State& state) {
    timePage(state, [](const EventModel& m) { return publish::liveStandingsPage(m); });
}

void BM_LiveRoundPage(benchmark::State& state) {
    timePage(state, [](const EventModel& m) { return publish::liveRoundPage(m, MaxRounds); });
}

void BM_LivePairPage(benchmark::State& state) {
    timePage(state, [](const EventModel& m) { return publish::livePairPage(m, 1); });
}

// The grid's texts as the IMP Results page shows them: names, then 64 boards, total and VPs.
std::vector<std::vector<std::string>> largestImpCells() {
    const EventModel& model = largestEvent();
    const int boards = model.NBdsPerRound;
    std::vector<std::vector<std::string>> rows(MaxPairs + 2, std::vector<std::string>(boards + 3));
    rows[0][0] = "Board:";
    rows[1][0] = "Datum:";
    for (int p = 1; p <= MaxPairs; ++p) {
        const Pair& pair = model.PairList[p];
        std::vector<std::string>& row = rows[static_cast<std::size_t>(p + 1)];
        row[0] = pair.Name;
        for (int b = 1; b <= boards; ++b) {
            row[static_cast<std::size_t>(b)] = std::to_string((p * 7 + b) % 49 - 24);
        }
        row[static_cast<std::size_t>(boards + 1)] = std::to_string(pair.RoundIMPs[MaxRounds]);
        row[static_cast<std::size_t>(boards + 2)] = formatVPs(pair.RoundVPs[MaxRounds], false);
    }
    return rows;
}

void BM_Csv(benchmark::State& state) {
    const auto cells = largestImpCells();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string csv = publish::csvText(cells);
        bytes = csv.size();
        benchmark::DoNotOptimize(csv.data());
    }
    reportBytes(state, bytes);
}

BENCHMARK(BM_EventWebPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveStandingsPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveRoundPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LivePairPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Csv)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
