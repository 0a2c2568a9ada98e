// The largest IMP Results page (1000 pairs at 500 tables, 64 boards, the last of 100 rounds:
// 1002 rows by 67 columns) printed to a PDF through the window's "PDF of this page" path: the
// grid's snapshot, the layout in 1/300 inch with the header, the fixed rows and a footer on
// every sheet, and the PDF file written and put in place.

#include "LargestEvent.h"
#include "SilentPrompts.h"
#include "engine/Draw.h"
#include "engine/Model.h"
#include "engine/Random.h"
#include "engine/Scoring.h"
#include "ui/commands/PrintCommand.h"
#include "ui/pages/IMPResultsPage.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace quorvane;
using namespace Qt::StringLiterals;

namespace {

// Only the round shown matters to the page: it is drawn table by table in pair order and
// scored at random, with the results posted.
std::unique_ptr<EventModel> largestEventInItsLastRound() {
    auto model = bench::largestEvent(MaxRounds);
    model->EventNameStr = "National Swiss Pairs";
    model->EventDateStr = "4 May, 2030";
    model->CurrentRound = MaxRounds;
    for (int t = 1; t <= MaxTables; ++t) {
        model->Assignments[t] = {2 * t - 1, 2 * t};
    }
    RoundRec& last = model->RoundList[MaxRounds];
    PostDraw(*model, last);
    Random random(20300504);
    FillRandomScores(*model, last, random);
    ScoreRound(*model, last);
    PostRoundResults(*model, MaxRounds);
    return model;
}

int pageObjects(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QString content = QString::fromLatin1(file.readAll());
    return static_cast<int>(content.count(QRegularExpression(u"/Type\\s*/Page(?![s\\w])"_s)));
}

void BM_PrintLargestImpPageToPdf(benchmark::State& state) {
    const std::unique_ptr<EventModel> model = largestEventInItsLastRound();
    bench::SilentPrompts prompts;
    ui::IMPResultsPage page(*model, prompts);
    page.IMPEnter();
    const ui::PrintJob job = ui::printJobOf(page, page.eventNameLabel()->font());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"imps.pdf"_s);
    for (auto _ : state) {
        const ui::PrintOutcome outcome = ui::printJobToPdf(job, *model, path);
        if (!outcome.succeeded) {
            state.SkipWithError(qPrintable(outcome.message));
            break;
        }
    }
    state.counters["pages"] = pageObjects(path);
}
BENCHMARK(BM_PrintLargestImpPageToPdf)->Unit(benchmark::kMillisecond);

} // namespace

// Fonts and the page need an application; nothing is shown, so it runs on the offscreen
// platform.
int main(int argc, char** argv) {
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    std::vector<char*> qtArgs{argv[0], platformOption, offscreen};
    int qtArgc = static_cast<int>(qtArgs.size());
    QApplication app(qtArgc, qtArgs.data());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
