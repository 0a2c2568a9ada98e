// Printing the largest IMP Results grid (1000 pairs under a heading row, 64 boards, total and
// VPs: 1001 rows by 67 columns) to a PDF through the Qt print surface.

#include "print/PrintPage.h"
#include "print/QtFonts.h"
#include "print/QtPrintSurface.h"
#include "ui/Fonts.h"

#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quorvane::print;
using namespace Qt::StringLiterals;

namespace {

constexpr int Rows = 1001;
constexpr int Cols = 67;

GridSnapshot largestImpGrid() {
    GridSnapshot grid(Cols, Rows, 1, printFontOf(quorvane::ui::sansFont(13)));
    grid.setCell(0, 0, u"Pair"_s);
    for (int c = 1; c < Cols; ++c) {
        grid.setCell(c, 0, QString::number(c));
    }
    for (int r = 1; r < Rows; ++r) {
        grid.setCell(0, r, u"Pair %1"_s.arg(r));
        for (int c = 1; c < Cols; ++c) {
            grid.setCell(c, r, QString::number((r * 7 + c * 13) % 41 - 20));
        }
    }
    return grid;
}

std::vector<TAlignment> impAlignments() {
    std::vector<TAlignment> alignments(Cols, taRightJustify);
    alignments[0] = taLeftJustify;
    return alignments;
}

int pageObjects(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QString content = QString::fromLatin1(file.readAll());
    return static_cast<int>(content.count(QRegularExpression(u"/Type\\s*/Page(?![s\\w])"_s)));
}

void BM_PrintLargestImpGridToPdf(benchmark::State& state) {
    const GridSnapshot grid = largestImpGrid();
    const std::vector<TAlignment> alignments = impAlignments();
    const PageHeader header{printFontOf(quorvane::ui::sansFont(24)), u"IMP Results For Round 9"_s,
                            printFontOf(quorvane::ui::sansFont(13)), u"National Swiss Pairs"_s,
                            u"4 May 2024"_s};
    QTemporaryDir dir;
    const QString path = dir.filePath(u"imps.pdf"_s);
    for (auto _ : state) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setOutputFileName(path);
        QtPrintSurface surface(std::move(printer));
        printPage(surface, header, grid, alignments);
    }
    state.counters["pages"] = pageObjects(path);
}
BENCHMARK(BM_PrintLargestImpGridToPdf)->Unit(benchmark::kMillisecond);

} // namespace

// Fonts need a GUI application; nothing is shown, so it runs on the offscreen platform.
int main(int argc, char** argv) {
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    std::vector<char*> qtArgs{argv[0], platformOption, offscreen};
    int qtArgc = static_cast<int>(qtArgs.size());
    QGuiApplication app(qtArgc, qtArgs.data());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
