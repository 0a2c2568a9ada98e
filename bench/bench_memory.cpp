// The program's peak memory at the largest event played with the live results shared: the
// window with 1000 pairs at 500 tables, 64 boards a round, 20 rounds, each drawn, filled with
// random scores and scored through the window as the director does (Raw Scores, then IMP
// Results), its recovery copy written after each round, the players' phones asking for the
// standings and a few pair pages between rounds. The peak resident size (VmHWM in
// /proc/self/status) and the size at the end (VmRSS) are reported in megabytes.

#include "LargestEvent.h"
#include "SilentPrompts.h"
#include "serve/LiveResults.h"
#include "support/LoopbackHttp.h"
#include "ui/frame/TSwissPairs.h"
#include "ui/grid/StringGrid.h"
#include "ui/live/LiveResultsControl.h"
#include "ui/pages/RawScoresPage.h"
#include "ui/session/Session.h"
#include "ui/session/Settings.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quorvane;
using namespace quorvane::ui;

namespace {

constexpr int Rounds = 20;

// A line of /proc/self/status, in megabytes.
double statusMegabytes(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':')) {
            return line.mid(field.size() + 1).trimmed().split(' ').front().toDouble() / 1024;
        }
    }
    return 0;
}

void runEventLoopFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void BM_PlayedWhileShared(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir recoveryFolder;
        bench::SilentPrompts prompts;
        Random random(1);
        TSwissPairs window(prompts, random);
        window.model() = *bench::largestEvent(Rounds);
        window.show();
        window.beginSession(Settings::transient(), recoveryFolder.path());
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        serve::LiveResults& live = window.liveResults().live();
        if (live.start({0, true})) {
            state.SkipWithError("the live results could not be shared");
            return;
        }
        QNetworkAccessManager phone;
        Random scores(20300101);
        bool scored = true;
        for (int r = 1; r <= Rounds; ++r) {
            EventModel& model = window.model();
            model.CurrentRound = r;
            bench::drawRoundRobin(model, r);
            FillRandomScores(model, model.RoundList[r], scores);
            tabs->setCurrentIndex(3);
            QCoreApplication::processEvents();
            window.model().CurrentRound = r;
            window.rawScoresPage().grid()->setCell(3, 3, QStringLiteral("420"));
            tabs->setCurrentIndex(4);
            runEventLoopFor(1'500);
            for (const QString& page : {QStringLiteral("/"), QStringLiteral("/pair/1"),
                                        QStringLiteral("/pair/500"), QStringLiteral("/round/1")}) {
                scored = loopback::fetch(phone, live.port(), page).status == 200 && scored;
            }
        }
        const auto standings = loopback::fetch(phone, live.port(), QStringLiteral("/"));
        if (!scored || !standings.body.contains("after round " + QByteArray::number(Rounds))) {
            state.SkipWithError("the rounds did not all show on the live pages");
            return;
        }
    }
    state.counters["peak_MB"] = statusMegabytes("VmHWM");
    state.counters["end_MB"] = statusMegabytes("VmRSS");
}
BENCHMARK(BM_PlayedWhileShared)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
