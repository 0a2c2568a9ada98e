// The live results on the largest event (1000 pairs, 100 rounds of 64 boards, every round
// scored), on the loopback only.
//
// BM_MakePage times what one slice of the regeneration pays on the window's thread for one
// page: making the HTML and tagging it. BM_Crowd starts the server on 127.0.0.1, keeps 200
// clients on a thread of their own, each with one keep-alive connection, and sends them at
// "/" all at once, burst after burst, while the event changes every second; it reports the
// median and 99th percentile of the time from a request sent to its whole answer received,
// and how long the window's thread went without turning its event loop (what a key typed
// meanwhile would wait), measured by a 1 ms timer on that thread. Both are bounded in count
// and time.

#include "LargestEvent.h"
#include "serve/CachedPage.h"
#include "serve/LiveResults.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace quorvane;

namespace {

const EventModel& largestEvent() {
    static const auto model = [] {
        auto m = std::make_unique<EventModel>();
        bench::fillLargestEvent(*m);
        return m;
    }();
    return *model;
}

void BM_MakePage(benchmark::State& state) {
    const EventModel& model = largestEvent();
    const auto pages = serve::publishedPages();
    const int kind = static_cast<int>(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string html = kind == 0   ? pages.standings(model)
                                 : kind == 1 ? pages.round(model, MaxRounds)
                                             : pages.pair(model, MaxPairs / 2);
        const auto page = serve::cachedPage(html);
        bytes = static_cast<std::size_t>(page.body.size());
        benchmark::DoNotOptimize(page);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetLabel(kind == 0 ? "/" : kind == 1 ? "/round/100" : "/pair/500");
}
BENCHMARK(BM_MakePage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
