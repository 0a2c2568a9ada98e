#include "support/ScreenReader.h"
#include "ui/grid/StringGrid.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <memory>

using quorvane::test::ScreenReader;
using quorvane::ui::StringGrid;

namespace {

// Accessible objects are numbered in the order they are made, so the number a new object gets
// tells how many were made since the last one looked at.
QAccessible::Id freshId(QWidget& parent) {
    auto* probe = new QLabel(&parent);
    return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(probe));
}

// The notices a screen reader hears, and how many of them are about one cell of a table.
struct Heard {
    int notices = 0;
    int aboutCells = 0;

    void hear(QAccessibleEvent* event) {
        ++notices;
        QAccessibleInterface* object = event->accessibleInterface();
        if (object != nullptr && object->role() == QAccessible::Cell) {
            ++aboutCells;
        }
    }
};

void fill(StringGrid& grid, int cols, int rows) {
    grid.setSize(cols, rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            grid.setCell(c, r, QString::number(r * cols + c));
        }
    }
}

} // namespace

class GridAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // A page's entry refills its grid of up to 1001 rows by 67 columns. With a screen reader
    // listening, the refill must be told as one change of the table, not cell by cell, and
    // make no accessible object per cell: either would cost seconds at the largest event.
    void refillingTheLargestGridTellsTheTableOnce() {
        QWidget window;
        auto* grid = new StringGrid(&window);
        grid->setGeometry(0, 0, 521, 433);
        grid->setFixedRows(3);
        grid->setFixedCols(3);
        grid->setEditable(true);
        window.resize(600, 500);
        Heard heard;
        ScreenReader reader([&heard](QAccessibleEvent* event) { heard.hear(event); });
        if (!reader.listens()) {
            QSKIP("this platform has no accessibility to make active");
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        fill(*grid, 67, 1001);
        QCoreApplication::processEvents();
        // The screen reader has looked at the table and at the cell it shows the director.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table != nullptr && table->tableInterface() != nullptr);
        QAccessibleInterface* seen = table->tableInterface()->cellAt(500, 30);
        QVERIFY(seen != nullptr);
        QCOMPARE(seen->text(QAccessible::Name), QString::number(500 * 67 + 30));

        heard = {};
        const QAccessible::Id before = freshId(window);
        fill(*grid, 67, 1001);
        QCoreApplication::processEvents();
        const QAccessible::Id after = freshId(window);

        QVERIFY2(heard.notices < 20, qPrintable(QString::number(heard.notices)));
        QCOMPARE(heard.aboutCells, 0);
        // Besides the second probe, at most the few objects of the grid's own parts.
        QVERIFY2(after - before < 20, qPrintable(QString::number(after - before)));
        QCOMPARE(grid->cell(30, 500), QString::number(500 * 67 + 30));
        QCOMPARE(table->tableInterface()->cellAt(500, 30)->text(QAccessible::Name),
                 QString::number(500 * 67 + 30));
    }
};

QTEST_MAIN(GridAccessibilityTest)
#include "grid_accessibility_test.moc"
