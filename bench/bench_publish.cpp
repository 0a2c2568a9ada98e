// Publishing the largest event: 1000 pairs at 500 tables, 64 boards a round, 100 rounds, all
// scored. BM_EventWebPage writes the one-file web page, which for an event this large holds the
// standings and names the web site export; the live pages are what the
// phone server regenerates when the model changes; BM_Csv writes the cells of the largest IMP
// Results grid (1002 rows by 67 columns); BM_WebSite and BM_WebSiteFolder make the event's web
// site, in memory and into a folder, and BM_BrowserDrawsLargestPage has Chromium draw its largest
// page.

#include "LargestEvent.h"
#include "publish/Csv.h"
#include "publish/EventWebPage.h"
#include "publish/LivePages.h"
#include "publish/WebSite.h"
#include "publish/WebSiteFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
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

// Every page of the largest event's web site, made in memory: the counters give the number of
// pages, their bytes, and the bytes of the largest, which must stay under 1 MB.
void BM_WebSite(benchmark::State& state) {
    const EventModel& model = largestEvent();
    std::size_t pages = 0;
    std::size_t bytes = 0;
    std::size_t largest = 0;
    for (auto _ : state) {
        pages = bytes = largest = 0;
        publish::writeWebSite(model, [&](const std::string&, const std::string& page) {
            ++pages;
            bytes += page.size();
            largest = std::max(largest, page.size());
        });
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["largest_bytes"] = static_cast<double>(largest);
    reportBytes(state, bytes);
}

std::filesystem::path scratchFolder() {
    char pattern[] = "/tmp/quorvane-bench-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    return made == nullptr ? std::filesystem::path() : std::filesystem::path(made);
}

// The whole export as --export site does it, into a scratch folder: under 10 s.
void BM_WebSiteFolder(benchmark::State& state) {
    const EventModel& model = largestEvent();
    const std::filesystem::path folder = scratchFolder();
    if (folder.empty()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    for (auto _ : state) {
        publish::writeWebSiteFolder(model, folder / "site");
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// The largest page of the site: the standings, a pair's score card or a traveller.
std::string largestSitePage() {
    std::string largest;
    publish::writeWebSite(largestEvent(), [&](const std::string&, const std::string& page) {
        if (page.size() > largest.size()) {
            largest = page;
        }
    });
    return largest;
}

// Headless Chromium reads a copy of the site's largest page that ends in a small script: it
// forces the layout and writes the page's own clock, milliseconds since the navigation began,
// into the document that --dump-dom prints. That clock is the time reported, under 1 s; the
// browser's start is not counted.
void BM_BrowserDrawsLargestPage(benchmark::State& state) {
    const std::filesystem::path folder = scratchFolder();
    if (folder.empty()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    std::string page = largestSitePage();
    const std::size_t end = page.rfind("</body>");
    page.insert(end == std::string::npos ? page.size() : end,
                "<script>document.body.getBoundingClientRect();document.documentElement."
                "setAttribute('data-drawn',performance.now().toFixed(1))</script>");
    const std::filesystem::path file = folder / "largest.html";
    std::ofstream(file, std::ios::binary) << page;
    const std::string command =
        std::string("timeout 120 chromium --headless ") +
        (::geteuid() == 0 ? "--no-sandbox " : "") +
        "--disable-gpu --no-first-run --disable-background-networking --window-size=1280,900 "
        "--user-data-dir=" +
        (folder / "profile").string() + " --dump-dom file://" + file.string() + " 2>/dev/null";
    for (auto _ : state) {
        FILE* browser = ::popen(command.c_str(), "r");
        std::string dom;
        char buffer[65536];
        std::size_t got = 0;
        while (browser != nullptr && (got = std::fread(buffer, 1, sizeof buffer, browser)) > 0) {
            dom.append(buffer, got);
        }
        if (browser != nullptr) {
            ::pclose(browser);
        }
        const std::size_t at = dom.find("data-drawn=\"");
        if (at == std::string::npos) {
            state.SkipWithError("the browser drew nothing");
            break;
        }
        state.SetIterationTime(std::atof(dom.c_str() + at + 12) / 1000.0);
    }
    state.counters["page_bytes"] = static_cast<double>(page.size());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(BM_EventWebPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveStandingsPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveRoundPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LivePairPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Csv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WebSite)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WebSiteFolder)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BrowserDrawsLargestPage)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
