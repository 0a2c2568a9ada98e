// The string grid at the size of the largest event's score pages: 1001 rows by 67 columns.
#include "ui/frame/PaintThreads.h"
#include "ui/grid/StringGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int Cols = 67;
constexpr int Rows = 1001;

std::vector<QString> cellTexts() {
    std::vector<QString> texts;
    for (int i = 0; i < Cols * Rows; ++i) {
        texts.push_back(QString::number(i % 2000 - 1000));
    }
    return texts;
}

void shownGrid(quorvane::ui::StringGrid& grid) {
    grid.resize(521, 433);
    grid.setFixedRows(3);
    grid.setFixedCols(3);
    grid.setEditable(true);
    grid.show();
    QApplication::processEvents();
}

// What a page's entry routine does to its grid, and the repaint that follows once.
void FillAndRepaint(benchmark::State& state) {
    quorvane::ui::StringGrid grid;
    shownGrid(grid);
    const std::vector<QString> texts = cellTexts();
    for (auto _ : state) {
        grid.setSize(Cols, Rows);
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; c < Cols; ++c) {
                grid.setCell(c, r, texts[static_cast<std::size_t>(r * Cols + c)]);
            }
        }
        grid.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(FillAndRepaint)->Unit(benchmark::kMillisecond);

// A score typed into one cell of the full grid, as the director's Enter commits it.
void TypeOneScore(benchmark::State& state) {
    quorvane::ui::StringGrid grid;
    shownGrid(grid);
    grid.setSize(Cols, Rows);
    const QModelIndex cell = grid.model()->index(500, 30);
    int score = 0;
    for (auto _ : state) {
        grid.model()->setData(cell, QString::number(score += 10), Qt::EditRole);
        grid.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(TypeOneScore)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The benchmark draws offscreen, whatever display the machine has.
    std::vector<char*> args(argv, argv + argc);
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    args.push_back(platform);
    args.push_back(offscreen);
    int qtArgc = static_cast<int>(args.size());
    QApplication app(qtArgc, args.data());
    quorvane::ui::keepPaintingOnFewThreads(); // as the program does
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
