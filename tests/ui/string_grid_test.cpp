/*
 * Drives the grid through its own calls, its model, simulated keys and grabbed pixels, and checks
 * sizes, fixed cells, typing, column widths, painting and the snapshot. Sizing clears the cells,
 * so a grid is sized first and filled afterwards. Filled cells are announced to the views only
 * once the event loop runs, so tests that measure widths or compare pictures after a fill call
 * deliverChangeNotice first. Tests that type show and activate the window beforehand, because the
 * keys go to whichever widget has the focus. Three widths are kept apart: the one set (colWidth),
 * the one the texts need (neededColWidth) and the one on screen (shownColWidth).
 */
#include "ui/grid/StringGrid.h"

#include "support/CellFit.h"
#include "support/GridTyping.h"
#include "ui/common/Fonts.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QtTest>

using quorvane::ui::StringGrid;
using namespace Qt::Literals::StringLiterals;

namespace {

// Takes the column first, as the grid's own calls do, while Qt's index takes the row first; the
// swap is made here so that the tests can keep to one order.
QModelIndex at(const StringGrid& grid, int c, int r) {
    return grid.model()->index(r, c);
}

// A grid laid out as the score pages lay theirs: headings in fixed rows and columns.
void fillHeadedGrid(StringGrid& grid, int cols, int rows, int fixedCols, int fixedRows) {
    // The size has to come before the texts, since setSize empties every cell.
    grid.setSize(cols, rows);
    grid.setFixedCols(fixedCols);
    grid.setFixedRows(fixedRows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // The text tells where a cell is: column 2, row 4 holds "2004". This is unique up to
            // 1000 rows; with 1001, column 0 row 1000 and column 1 row 0 both read "1000".
            grid.setCell(c, r, QString::number(c * 1000 + r));
        }
    }
}

// Being exposed is not enough for typing: the window must also be active before a child can hold
// the keyboard focus. A QVERIFY that fails in here records the failure and returns from this
// helper only, not from the test that called it.
void showActive(QWidget& widget) {
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
}

// A grid the director can type into, shown and active.
void showEditableGrid(StringGrid& grid, int cols, int rows, int fixedCols, int fixedRows) {
    grid.resize(400, 300);
    fillHeadedGrid(grid, cols, rows, fixedCols, fixedRows);
    grid.setEditable(true);
    showActive(grid);
}

// The first key opens the cell's editor, which takes the focus and the keys after it, as it
// does for a director typing.
void typeOver(StringGrid& grid, const QString& text) {
    // The text must not be empty and must begin with a Latin-1 character, since toLatin1 gives 0
    // for any other. The focus widget is looked up only after this key, when it is the editor and
    // no longer the grid.
    QTest::keyClick(&grid, text.at(0).toLatin1());
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
}

// The point is in the widget's own coordinates and is used directly as an image pixel, so the two
// agree at a device pixel ratio of 1. The grab includes child widgets, so one picture covers both
// the fixed bands and the cells.
QColor colourAt(QWidget& widget, QPoint point) {
    return widget.grab().toImage().pixelColor(point);
}

// The grid hears of filled cells when control returns to the event loop.
void deliverChangeNotice() {
    // Runs whatever is already pending and returns without waiting, which is enough for a notice
    // queued by an earlier setCell.
    QCoreApplication::processEvents();
}

// Measures every row of the column, fixed headings included, independently of the width the grid
// worked out for itself. A grid without rows gives 0, which callers raise to the width set.
int widestNeed(const StringGrid& grid, int c) {
    int widest = 0;
    for (int r = 0; r < grid.rowCount(); ++r) {
        widest = std::max(widest, quorvane::test::widthNeeded(&grid, c, r));
    }
    return widest;
}

} // namespace

// Each test builds its own grid, so nothing carries over from one to the next. A slot ending in
// _data fills the table for the test of the same name, which then runs once per row and reads its
// values with QFETCH.
class StringGridTest : public QObject {
    Q_OBJECT

private slots:
    void sizeSetsCountsAndClearsEveryCell() {
        StringGrid grid;
        fillHeadedGrid(grid, 3, 5, 1, 1);
        QCOMPARE(grid.colCount(), 3);
        QCOMPARE(grid.rowCount(), 5);
        QCOMPARE(grid.cell(2, 4), QStringLiteral("2004"));

        // Setting the size it already has must still clear the grid; a shortcut for an unchanged
        // size would leave the old texts standing.
        grid.setSize(3, 5);
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(grid.cell(c, r), QString());
            }
        }
        // The fixed counts are not part of the size: they stay at 1 and 1 through a change of both
        // dimensions.
        grid.setSize(2, 7);
        QCOMPARE(grid.colCount(), 2);
        QCOMPARE(grid.rowCount(), 7);
        QCOMPARE(grid.fixedRows(), 1);
        QCOMPARE(grid.fixedCols(), 1);
    }

    // The score pages fix their headings once and then size the grid on every entry.
    void fixedCellsSetBeforeTheSizeHold() {
        StringGrid grid;
        grid.resize(300, 200);
        grid.setDefaultColWidth(40);
        grid.setFixedRows(3);
        grid.setFixedCols(3);
        grid.setEditable(true);
        grid.show();
        grid.setSize(67, 1001);
        // At 3 by 3 every cell is fixed and none is left to type in. The counts must come through
        // this and still be 3 when the grid grows again.
        grid.setSize(3, 3);
        grid.setSize(67, 1001);
        QCOMPARE(grid.fixedCols(), 3);
        // Row 500 is far below the fixed rows, so the column alone decides: 2 is the last fixed
        // one and 3 the first free one.
        QVERIFY(!grid.model()->flags(at(grid, 2, 500)).testFlag(Qt::ItemIsEditable));
        QVERIFY(grid.model()->flags(at(grid, 3, 500)).testFlag(Qt::ItemIsEditable));
        QCOMPARE(grid.colWidth(66), 40);
    }

    // With two columns the valid ones are 0 and 1, so column 2 is the first one outside and -1 the
    // nearest on the other side. Writes there are dropped and reads give an empty string.
    void cellsOutsideTheGridAreEmptyAndIgnored() {
        StringGrid grid;
        grid.setSize(2, 2);
        grid.setCell(2, 0, QStringLiteral("x"));
        grid.setCell(0, -1, QStringLiteral("x"));
        QCOMPARE(grid.cell(2, 0), QString());
        QCOMPARE(grid.cell(-1, 0), QString());
        // In a grid of no size even cell 0, 0 lies outside.
        grid.setSize(0, 0);
        QCOMPARE(grid.cell(0, 0), QString());
    }

    void columnWidthsKeepThroughResizeAndDefaultForNewColumns() {
        StringGrid grid;
        grid.setDefaultColWidth(40);
        grid.setSize(2, 2);
        grid.setColWidth(1, 140);
        // Growing from two columns to four keeps the 140 set for column 1 and gives the new column
        // 3 the default of 40. Column 4 does not exist and reports 0.
        grid.setSize(4, 2);
        QCOMPARE(grid.colWidth(0), 40);
        QCOMPARE(grid.colWidth(1), 140);
        QCOMPARE(grid.colWidth(3), 40);
        // Qt's own columnWidth must agree with the width set, so the view really lays the column
        // out at 140.
        QCOMPARE(grid.columnWidth(1), 140);
        QCOMPARE(grid.colWidth(4), 0);
    }

    void onlyCellsBeyondTheFixedOnesAreEditable_data() {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("r");
        QTest::addColumn<bool>("typable");
        // The grid is 7 by 10 with three fixed columns and three fixed rows. Being fixed in one
        // direction is enough to bar typing, as at column 2 row 5 and column 5 row 2; only from 3,
        // 3 on are both free.
        QTest::newRow("corner") << true << 0 << 0 << false;
        QTest::newRow("fixed column") << true << 2 << 5 << false;
        QTest::newRow("fixed row") << true << 5 << 2 << false;
        QTest::newRow("first free cell") << true << 3 << 3 << true;
        QTest::newRow("last cell") << true << 6 << 9 << true;
        QTest::newRow("read-only grid") << false << 3 << 3 << false;
    }
    void onlyCellsBeyondTheFixedOnesAreEditable() {
        QFETCH(bool, editable);
        QFETCH(int, c);
        QFETCH(int, r);
        QFETCH(bool, typable);
        StringGrid grid;
        fillHeadedGrid(grid, 7, 10, 3, 3);
        grid.setEditable(editable);
        QCOMPARE(grid.isEditable(), editable);
        const bool isEditable = grid.model()->flags(at(grid, c, r)).testFlag(Qt::ItemIsEditable);
        QCOMPARE(isEditable, typable);
        // The flags only keep a view from opening an editor. The model must also turn down a
        // direct write to the same cells, which setData reports by returning false.
        QCOMPARE(grid.model()->setData(at(grid, c, r), QStringLiteral("7"), Qt::EditRole), typable);
    }

    void typingIntoACellCommitsOnEnter() {
        StringGrid grid;
        showEditableGrid(grid, 4, 6, 1, 1);

        quorvane::test::typeIntoCell(&grid, 2, 3, QStringLiteral("-420"));
        // The commit may arrive only once the event loop runs, so the cell is polled. The cell
        // above must keep its "2002", which shows that the text landed in row 3 alone.
        QTRY_COMPARE(grid.cell(2, 3), QStringLiteral("-420"));
        QCOMPARE(grid.cell(2, 2), QStringLiteral("2002"));
    }

    // The views hear of filled cells only later; an editor opened before then must still
    // commit what is typed into it, not the text the cell had.
    void typingRightAfterFillingKeepsTheTypedText() {
        StringGrid grid;
        grid.resize(400, 300);
        grid.setEditable(true);
        showActive(grid);
        // The fill comes after the window is shown, and no events are handled on purpose between
        // it and the typing, so the editor opens while the change notice is still pending.
        fillHeadedGrid(grid, 4, 6, 1, 1);

        quorvane::test::typeIntoCell(&grid, 2, 3, QStringLiteral("50"));
        QTRY_COMPARE(grid.cell(2, 3), QStringLiteral("50"));
        // Gives a late notice time to arrive, then checks again that it has not put the old text
        // back.
        QTest::qWait(20);
        QCOMPARE(grid.cell(2, 3), QStringLiteral("50"));
    }

    void typingOnASelectedCellReplacesItsText() {
        StringGrid grid;
        showEditableGrid(grid, 4, 6, 1, 1);

        quorvane::test::clickCell(&grid, 1, 1);
        // The cell holds "1001" before this; the typed name must replace it, not be added to it.
        typeOver(grid, QStringLiteral("Smith"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(grid.cell(1, 1), QStringLiteral("Smith"));
    }

    void tabMovesCellToCellPastTheFixedColumns() {
        StringGrid grid;
        // Two of the four columns are fixed, which leaves 2 and 3 free. Tab from column 3 of row 1
        // therefore goes to column 2 of row 2, passing over 0 and 1, and Shift+Tab takes the same
        // step back.
        showEditableGrid(grid, 4, 4, 2, 1);

        quorvane::test::clickCell(&grid, 2, 1);
        QCOMPARE(grid.currentIndex(), at(grid, 2, 1));
        QTest::keyClick(&grid, Qt::Key_Tab);
        QCOMPARE(grid.currentIndex(), at(grid, 3, 1));
        QTest::keyClick(&grid, Qt::Key_Tab);
        QCOMPARE(grid.currentIndex(), at(grid, 2, 2));
        QTest::keyClick(&grid, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(grid.currentIndex(), at(grid, 3, 1));
        // Tab must move within the grid and not hand the focus on, as it does between ordinary
        // widgets.
        QVERIFY(grid.hasFocus());
    }

    void tabFromAnEditorCommitsAndMovesOn() {
        StringGrid grid;
        showEditableGrid(grid, 4, 4, 1, 1);

        // Column 3 is the last one, so Tab both commits the text and wraps to column 1 of the next
        // row, the first free cell there.
        quorvane::test::clickCell(&grid, 3, 1);
        typeOver(grid, QStringLiteral("110"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(grid.cell(3, 1), QStringLiteral("110"));
        QCOMPARE(grid.currentIndex(), at(grid, 1, 2));
    }

    void numbersAreRightAligned_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("positive") << QStringLiteral("420") << true;
        QTest::newRow("negative") << QStringLiteral("-1430") << true;
        QTest::newRow("name") << QStringLiteral("Pair 7") << false;
        QTest::newRow("heading") << QStringLiteral("Datum:") << false;
        // A minus sign counts as part of a number only when digits follow it.
        QTest::newRow("minus alone") << QStringLiteral("-") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void numbersAreRightAligned() {
        QFETCH(QString, text);
        QFETCH(bool, right);
        StringGrid grid;
        grid.setSize(1, 1);
        grid.setCell(0, 0, text);
        // A variant without an alignment reads as no flags at all, so for plain texts the model
        // may also give no alignment.
        const auto alignment =
            grid.model()->data(at(grid, 0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>();
        QCOMPARE(alignment.testFlag(Qt::AlignRight), right);
    }

    // Column 1 of a grid whose columns are set 40 wide holds the texts in rows 0 (a fixed
    // heading) to 3: it is shown as wide as its widest text needs, and never narrower than set.
    void aColumnIsShownAsWideAsItsWidestText_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("short numbers") << QStringList{u"Bd"_s, u"420"_s, u"-50"_s, u"7"_s};
        QTest::newRow("a long score") << QStringList{u"Bd"_s, u"420"_s, u"-1430"_s, u"7"_s};
        QTest::newRow("a long heading") << QStringList{u"Total IMPs"_s, u"1"_s, u"2"_s, u"3"_s};
        // Fifteen narrow letters make the longer text but nine wide ones take more room in a
        // proportional font, so a column measured by character count would come out too narrow.
        QTest::newRow("widest not longest")
            << QStringList{QString(), u"iiiiiiiiiiiiiii"_s, u"WWWWWWWWW"_s, u"i"_s};
        QTest::newRow("beyond Latin-1")
            << QStringList{QString(), u"Łukasz Żółć - Ødegård"_s, u"Jo"_s, u"Al"_s};
    }
    void aColumnIsShownAsWideAsItsWidestText() {
        QFETCH(QStringList, texts);
        StringGrid grid;
        grid.setFont(quorvane::ui::sansFont(13));
        grid.setDefaultColWidth(40);
        grid.setSize(2, 4);
        grid.setFixedCols(1);
        grid.setFixedRows(1);
        for (int r = 0; r < 4; ++r) {
            grid.setCell(1, r, texts.at(r));
        }
        deliverChangeNotice();
        for (int r = 0; r < 4; ++r) {
            QVERIFY2(quorvane::test::showsWhole(&grid, 1, r), qPrintable(texts.at(r)));
        }
        // The expected width comes from measuring the texts afresh: a widest need of 30 would give
        // 40, and one of 75 would give 75. Column 0 has no text and stays at 40.
        QCOMPARE(grid.shownColWidth(1), std::max(40, widestNeed(grid, 1)));
        // Widening changes only what is shown; the width set must still read back as 40.
        QCOMPARE(grid.colWidth(1), 40);
        QCOMPARE(grid.shownColWidth(0), 40);
    }

    // The fixed columns' band grows with them; a refill with short texts narrows a column back
    // to the width set, and a larger font widens it again.
    void widthsFollowTheTextsFromFillToFill() {
        StringGrid grid;
        grid.setFont(quorvane::ui::sansFont(16));
        grid.resize(300, 200);
        grid.setDefaultColWidth(40);
        grid.setSize(3, 3);
        grid.setFixedCols(2);
        grid.setFixedRows(1);
        grid.setCell(1, 0, u"Total IMPs"_s);
        showActive(grid);
        deliverChangeNotice();
        QVERIFY(grid.shownColWidth(1) > 40);
        QVERIFY(quorvane::test::showsWhole(&grid, 1, 0));
        // The fixed columns lie left of the viewport, so its left edge shows the width of their
        // band: the frame, 40 for the empty column 0, then column 1 as widened.
        QCOMPARE(grid.viewport()->x(), grid.frameWidth() + 40 + grid.shownColWidth(1));

        // Clearing takes the long heading away, so "VPs" is the only text left to measure and the
        // band is back to 40 + 40 = 80.
        grid.setSize(3, 3);
        grid.setCell(1, 0, u"VPs"_s);
        deliverChangeNotice();
        QCOMPARE(grid.shownColWidth(1), 40);
        QCOMPARE(grid.viewport()->x(), grid.frameWidth() + 80);

        // No change notice is delivered here: a new font must lead to new widths by itself, with
        // the texts unchanged.
        grid.setFont(quorvane::ui::sansFont(40));
        QVERIFY(grid.shownColWidth(1) > 40);
        QVERIFY(quorvane::test::showsWhole(&grid, 1, 0));
    }

    // A grid that spreads its room fills its width: the name column takes three quarters of
    // what is left over, the number columns (the fixed one too) share the rest, and narrowed
    // again each column is back at the width it needs, with a scroll bar for the rest.
    void theRoomLeftOverWidensTheNameColumnMost_data() {
        QTest::addColumn<int>("nameCol");
        // The name column is also a fixed one, so the spreading has to work inside the fixed band
        // as well. In the other row -1 stands for no name column.
        QTest::newRow("a name column") << 1;
        QTest::newRow("no name column") << -1;
    }
    void theRoomLeftOverWidensTheNameColumnMost() {
        QFETCH(int, nameCol);
        StringGrid grid;
        grid.setFont(quorvane::ui::sansFont(16));
        grid.setSpreadsRoom(true);
        grid.resize(900, 200);
        grid.setDefaultColWidth(40);
        grid.setSize(4, 3);
        grid.setColWidth(1, 140);
        grid.setNameCol(nameCol);
        grid.setFixedCols(2);
        grid.setFixedRows(1);
        grid.setCell(1, 1, u"Zoë Lindqvist-Håkansson & Étienne Dufresne"_s);
        grid.setCell(2, 0, u"Total IMPs"_s);
        showActive(grid);
        deliverChangeNotice();
        // Adds up all columns as shown, fixed ones included, so the sum has to be compared with
        // the viewport and the vertical header together.
        const auto shown = [&grid] {
            int sum = 0;
            for (int c = 0; c < grid.colCount(); ++c) {
                sum += grid.shownColWidth(c);
            }
            return sum;
        };
        int needed = 0;
        for (int c = 0; c < grid.colCount(); ++c) {
            needed += grid.neededColWidth(c);
        }
        QTRY_COMPARE(shown(), grid.viewport()->width() + grid.verticalHeader()->width());
        const int room = shown() - needed;
        // With much room left over, the different shares stand well clear of the one pixel allowed
        // for rounding.
        QVERIFY(room > 300);
        const auto share = [&grid](int c) {
            return grid.shownColWidth(c) - grid.neededColWidth(c);
        };
        // Three quarters go to the name column and the last quarter is split among the other
        // three, a twelfth each: of 360 pixels, 270 and 30. Without a name column all four take a
        // quarter, 90 each.
        if (nameCol >= 0) {
            QVERIFY(std::abs(share(1) - room * 3 / 4) <= 1);
            QVERIFY(std::abs(share(0) - room / 12) <= 1);
        } else {
            QVERIFY(std::abs(share(1) - room / 4) <= 1);
        }
        QVERIFY(std::abs(share(0) - share(3)) <= 1);
        // The vertical header is where both fixed columns are drawn, so it has to widen along with
        // their shares.
        QCOMPARE(grid.verticalHeader()->width(), grid.shownColWidth(0) + grid.shownColWidth(1));
        QVERIFY(!grid.horizontalScrollBar()->isVisible());

        // The widths set alone come to 40 + 140 + 40 + 40 = 260, more than the 200 given here, so
        // no room is left to spread.
        grid.resize(200, 200);
        QTRY_COMPARE(shown(), needed);
        QTRY_VERIFY(grid.horizontalScrollBar()->isVisible());
        QVERIFY(quorvane::test::showsWhole(&grid, 1, 1));
    }

    void aTypedTextWidensItsColumn() {
        StringGrid grid;
        showEditableGrid(grid, 4, 6, 1, 1);
        // Columns 2 and 3 both hold four-digit numbers, so this one width also serves at the end
        // to show that the untouched column 3 has not moved.
        const int before = grid.shownColWidth(2);

        quorvane::test::typeIntoCell(&grid, 2, 3, u"Ainsworth - Bell"_s);
        QTRY_COMPARE(grid.cell(2, 3), u"Ainsworth - Bell"_s);
        QVERIFY(grid.shownColWidth(2) > before);
        QVERIFY(quorvane::test::showsWhole(&grid, 2, 3));
        QCOMPARE(grid.shownColWidth(3), before);
    }

    void fillingTheLargestGridSignalsOnceLater() {
        StringGrid grid;
        fillHeadedGrid(grid, 67, 1001, 3, 3);
        // The spy is set up before control returns to the event loop, so the notice for the first
        // fill is still to come and has to be merged with the one for the next 67 * 1001 = 67,067
        // writes.
        QSignalSpy changes(grid.model(), &QAbstractItemModel::dataChanged);
        for (int r = 0; r < 1001; ++r) {
            for (int c = 0; c < 67; ++c) {
                grid.setCell(c, r, QStringLiteral("x"));
            }
        }
        QCOMPARE(changes.count(), 0);
        QTRY_COMPARE(changes.count(), 1);
        QCOMPARE(grid.cell(66, 1000), QStringLiteral("x"));
    }

    void fixedCellsStayInViewWhileScrolling() {
        StringGrid grid;
        grid.resize(300, 200);
        grid.setDefaultRowHeight(20);
        grid.setDefaultColWidth(60);
        grid.setSize(67, 1001);
        grid.setFixedCols(1);
        grid.setFixedRows(1);
        showActive(grid);
        const QColor button = grid.palette().color(QPalette::Button);
        const QColor base = grid.palette().color(QPalette::Base);
        // If the palette gave both the same colour, the checks below could not tell a fixed band
        // from the cells.
        QVERIFY(button != base);
        // The points are fixed before scrolling: 10 pixels above the viewport is halfway into the
        // 20-pixel heading row, and 30 to its left is halfway into the 60-pixel fixed column. The
        // cells are left empty, so no text lies under a point.
        const QPoint inTopBand = grid.viewport()->geometry().topLeft() + QPoint(150, -10);
        const QPoint inLeftBand = grid.viewport()->geometry().topLeft() + QPoint(-30, 100);
        const QPoint inCells = grid.viewport()->geometry().topLeft() + QPoint(150, 100);

        grid.scrollTo(at(grid, 66, 1000));
        // At most ten rows of 20 pixels and five columns of 60 fit in 300 by 200, so with the last
        // cell in view the top left one must be past row 900 and column 55.
        QTRY_VERIFY(grid.indexAt(QPoint(1, 1)).row() > 900);
        QVERIFY(grid.indexAt(QPoint(1, 1)).column() > 55);
        QCOMPARE(colourAt(grid, inTopBand), button);
        QCOMPARE(colourAt(grid, inLeftBand), button);
        QCOMPARE(colourAt(grid, inCells), base);
    }

    // The grid lays each text out once and draws it itself; what it paints must be what the
    // style's own item painting gives, pixel for pixel, for every kind of cell a page shows.
    void cellsPaintAsTheStyleWouldPaintThem_data() {
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<bool>("selected");
        QTest::newRow("score pages' font") << 13 << false;
        QTest::newRow("standings' font") << 16 << false;
        QTest::newRow("selected cells") << 13 << true;
    }
    void cellsPaintAsTheStyleWouldPaintThem() {
        QFETCH(int, fontHeight);
        QFETCH(bool, selected);
        // Declared before the grids so that it is destroyed after them; the other way round it
        // would delete its children, which live on the stack.
        QWidget window;
        window.resize(820, 300);
        StringGrid fast(&window);
        StringGrid plain(&window);
        // The second grid paints through Qt's standard delegate and serves as the pattern. A view
        // does not own its delegate, so the grid is made its parent to have it deleted.
        plain.setItemDelegate(new QStyledItemDelegate(&plain));
        const QStringList texts{
            u"Board:"_s, u"-1430"_s, u"7"_s,    u"Total IMPs"_s, u"Łukasz Żółć - Ødegård"_s,
            u"WWW"_s,    u"x  y"_s,  QString(), u"0"_s,          u"420"_s,
            u"Rd 12"_s,  u"-5"_s};
        for (StringGrid* grid : {&fast, &plain}) {
            grid->setFont(quorvane::ui::sansFont(fontHeight));
            grid->setDefaultColWidth(40);
            grid->setDefaultRowHeight(fontHeight + 8);
            grid->setSize(6, 8);
            grid->setFixedCols(1);
            grid->setFixedRows(1);
            for (int r = 0; r < 8; ++r) {
                for (int c = 0; c < 6; ++c) {
                    // Six columns and twelve texts make the rows alternate: row 0 takes texts 0 to
                    // 5, row 1 takes 6 to 11, and row 2 starts over.
                    grid->setCell(c, r, texts.at((r * 6 + c) % texts.size()));
                }
            }
            if (selected) {
                // Covers columns 1 to 4 of rows 2 to 5 only, so that one picture compares selected
                // and unselected cells together.
                const QItemSelection range(at(*grid, 1, 2), at(*grid, 4, 5));
                grid->selectionModel()->select(range, QItemSelectionModel::Select);
            }
        }
        for (StringGrid* grid : {&fast, &plain}) {
            grid->setFocusPolicy(Qt::NoFocus); // no focus frame on either
        }
        // Equal sizes in one window give both grids the same viewport and the same active state,
        // which can change the colours of a selection.
        fast.setGeometry(0, 0, 400, 300);
        plain.setGeometry(410, 0, 400, 300);
        showActive(window);
        deliverChangeNotice();
        // Checked first so that a difference in layout shows up as such, and not as a puzzling
        // difference between two pictures.
        QCOMPARE(fast.shownColWidth(1), plain.shownColWidth(1));

        const QImage painted = fast.viewport()->grab().toImage();
        QCOMPARE(painted, plain.viewport()->grab().toImage());
        // The texts are in the picture: the emptied grid paints another.
        fast.setSize(6, 8);
        deliverChangeNotice();
        QVERIFY(fast.viewport()->grab().toImage() != painted);
    }

    void snapshotCarriesTextsFixedRowsAndColumnsAndFont() {
        StringGrid grid;
        grid.setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
        // Columns come before rows in this call: one fixed column and two fixed rows. The counts
        // differ in each pair, so a snapshot that swapped them would fail.
        fillHeadedGrid(grid, 3, 4, 1, 2);
        const auto snapshot = grid.snapshot();
        QCOMPARE(snapshot.colCount(), 3);
        QCOMPARE(snapshot.rowCount(), 4);
        QCOMPARE(snapshot.fixedRows(), 2);
        QCOMPARE(snapshot.fixedCols(), 1);
        QCOMPARE(snapshot.cell(2, 3), QStringLiteral("2003"));
        QCOMPARE(snapshot.font().pointSize, 12);
        QCOMPARE(snapshot.font().face, QStringLiteral("MS Sans Serif"));
    }
};

QTEST_MAIN(StringGridTest)
#include "string_grid_test.moc"
