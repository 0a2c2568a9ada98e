// The pages of the window on the largest event: 1000 pairs at 500 tables, 64 boards a round,
// 100 rounds, every round drawn and scored, the current round the last.
//
// BM_Enter times a page's entry routine, alone and with the grid's change notice (where its
// columns are fitted to their texts) and one repaint of the whole window that show the page
// filled, which is what the director waits for; BM_PageChange times a change of page through
// the tab control, the exit routine of the page left included, also with a screen reader
// listening (accessibility active, every notice's object looked up and read, as the desktop's
// accessibility bridge does); BM_TypeScore commits one typed score into the Raw Scores grid and
// repaints it.

#include "../tests/ui/support/ScreenReader.h"

#include "LargestEvent.h"
#include "SilentPrompts.h"
#include "engine/EventFile.h"
#include "engine/Model.h"
#include "ui/frame/TSwissPairs.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/DrawPage.h"
#include "ui/pages/EventPage.h"
#include "ui/pages/IMPResultsPage.h"
#include "ui/pages/PairNamesPage.h"
#include "ui/pages/RawScoresPage.h"
#include "ui/pages/StandingsPage.h"
#include "ui/session/Session.h"
#include "ui/session/Settings.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

using namespace quorvane;
using namespace quorvane::ui;

namespace {

// What a screen reader's bridge does with every notice: finds the object it is about and reads
// its name. The count, per change of page and back, is reported beside the times.
long long heard = 0;
void hear(QAccessibleEvent* event) {
    ++heard;
    if (QAccessibleInterface* object = event->accessibleInterface()) {
        benchmark::DoNotOptimize(object->text(QAccessible::Name));
    }
}

struct Fixture {
    QTemporaryDir recoveryFolder; // outlives the window, which holds the lock in it
    bench::SilentPrompts prompts;
    Random random{1};
    TSwissPairs window{prompts, random};
    QTabWidget* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));

    Fixture() {
        window.model() = *bench::playedLargestEvent();
        window.show();
    }
    // Shows a page through the tab control, as the director's click does. Leaving the Event
    // Setup page puts the round back to 1; every benchmark works on the last round.
    void show(int page) {
        tabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        window.model().CurrentRound = MaxRounds;
    }
    std::function<void()> enter(int page) {
        switch (page) {
        case 0:
            return [this] { window.findChild<EventPage*>()->EventEnter(); };
        case 1:
            return [this] { window.pairNamesPage().PairNamesEnter(); };
        case 2:
            return [this] { window.drawPage().DrawEnter(); };
        case 3:
            return [this] { window.rawScoresPage().RawEnter(); };
        case 4:
            return [this] { window.impResultsPage().IMPEnter(); };
        default:
            return [this] { window.standingsPage().StandingsEnter(); };
        }
    }
};

// Made by the first benchmark that needs it and destroyed in main, while the application
// object still lives: a window left for the exit handlers would outlive it.
std::unique_ptr<Fixture> shared;

Fixture& fixture() {
    if (!shared) {
        shared = std::make_unique<Fixture>();
    }
    return *shared;
}

// The second argument 1 adds the change notice and the repaint that show the page filled.
void BM_Enter(benchmark::State& state) {
    Fixture& f = fixture();
    const int page = static_cast<int>(state.range(0));
    const bool paint = state.range(1) != 0;
    f.show(page);
    const auto enter = f.enter(page);
    for (auto _ : state) {
        enter();
        if (paint) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // the change notice
            f.window.repaint();
            QCoreApplication::processEvents();
        }
    }
    state.SetLabel(
        (f.tabs->tabText(page) + (paint ? QStringLiteral(", painted") : QString())).toStdString());
}

void BM_PageChange(benchmark::State& state) {
    Fixture& f = fixture();
    const int from = static_cast<int>(state.range(0));
    const int to = static_cast<int>(state.range(1));
    const bool listened = state.range(2) != 0;
    std::optional<test::ScreenReader> reader;
    if (listened) {
        heard = 0;
        reader.emplace(&hear);
        if (!reader->listens()) {
            state.SkipWithError("this platform has no accessibility to make active");
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        f.show(from);
        state.ResumeTiming();
        f.show(to);
    }
    if (listened) {
        state.counters["notices"] =
            benchmark::Counter(static_cast<double>(heard), benchmark::Counter::kAvgIterations);
        heard = 0;
    }
    state.SetLabel((f.tabs->tabText(from) + QStringLiteral(" -> ") + f.tabs->tabText(to) +
                    (listened ? QStringLiteral(", screen reader") : QString()))
                       .toStdString());
}

void BM_TypeScore(benchmark::State& state) {
    Fixture& f = fixture();
    f.show(3);
    StringGrid* grid = f.window.rawScoresPage().grid();
    const QModelIndex cell = grid->model()->index(3, 3); // in view, so it repaints
    int score = 0;
    for (auto _ : state) {
        score = (score + 10) % 1000;
        grid->model()->setData(cell, QString::number(score));
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_Enter)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageChange)
    ->ArgsProduct({{0}, {1}, {0, 1}})
    ->ArgsProduct({{1}, {2}, {0, 1}})
    ->ArgsProduct({{2}, {3}, {0, 1}})
    ->ArgsProduct({{3}, {4}, {0, 1}})
    ->ArgsProduct({{4}, {5}, {0, 1}})
    ->ArgsProduct({{5}, {2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeScore)->Unit(benchmark::kMicrosecond);

// Lets the event loop run until the recovery copy has been replaced since the time given, as
// it is long before the director scores the next round; two seconds at most.
void waitForRecoveryCopy(const QString& path, const QDateTime& before) {
    QElapsedTimer waited;
    waited.start();
    while (QFileInfo(path).lastModified() == before && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// Raw Scores -> IMP Results right after a score is changed, as at the end of every round: the
// round is scored and posted afresh, the change found, and the recovery copy brought up to date.
// Each change starts with the previous copy written, so that no two writes overlap.
void BM_ScoredPageChange(benchmark::State& state) {
    Fixture& f = fixture();
    f.window.beginSession(Settings::transient(), f.recoveryFolder.path());
    const QString copy = f.window.session().recoveryPath();
    int score = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.show(3);
        score = 10 - score; // every change of page finds the event changed
        f.window.rawScoresPage().grid()->setCell(3, 3, QString::number(score));
        const QDateTime written = QFileInfo(copy).lastModified();
        state.ResumeTiming();
        f.show(4);
        state.PauseTiming();
        waitForRecoveryCopy(copy, written);
        state.ResumeTiming();
    }
}
// Each change waits a good part of a second for its copy to be written and synced.
BENCHMARK(BM_ScoredPageChange)->Iterations(20)->Unit(benchmark::kMillisecond);

// What the window pays at each checkpoint to tell whether the largest event has changed.
void BM_Checkpoint(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.window.session().checkpoint();
        benchmark::DoNotOptimize(f.window.session().isModified());
    }
}
BENCHMARK(BM_Checkpoint)->Unit(benchmark::kMillisecond);

// With --largest-event-file=PATH the program only saves the largest event there, for timing the
// program's start with it (bench/startup.py).
std::optional<std::string> largestEventPath(int argc, char** argv) {
    const std::string_view option = "--largest-event-file=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(option)) {
            return std::string(arg.substr(option.size()));
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    if (const auto path = largestEventPath(argc, argv)) {
        SaveEvent(*bench::playedLargestEvent(), *path);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.reset();
    return 0;
}
