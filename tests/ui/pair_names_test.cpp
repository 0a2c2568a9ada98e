/*
 * Drives the Pair Names page through a window harness and checks what its two-column grid shows,
 * accepts and stores. Each test builds its own harness, so nothing typed in one reaches another.
 * Apart from the layout test, they start the window and set up an event first, since the number of
 * pairs entered there decides how many rows the grid has.
 */
#include "support/GridTyping.h"
#include "support/WindowHarness.h"
#include "ui/pages/PairNamesPage.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>

using quorvane::test::WindowHarness;
using namespace Qt::Literals::StringLiterals;

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// its namesake, which then runs once per row.
class PairNamesTest : public QObject {
    Q_OBJECT

private slots:
    void listsThePairsOfTheEvent() {
        WindowHarness h;
        QVERIFY(h.start());
        h.setText("EventName", u"Spring Swiss"_s);
        h.setText("EventDate", u"3 April"_s);
        h.setUpEvent(u"24"_s, u"8"_s, u"8"_s, u"32"_s);

        auto* grid = h.grid("PairNameGrid");
        // 24 pairs give 25 rows, as row 0 holds the headings. Cells are addressed column first, so
        // cell(1, 3) is the name of pair 3.
        QCOMPARE(grid->rowCount(), 25);
        QCOMPARE(grid->colCount(), 2);
        QCOMPARE(grid->fixedRows(), 1);
        QCOMPARE(grid->fixedCols(), 1);
        QCOMPARE(grid->colWidth(0), 40);
        QCOMPARE(grid->colWidth(1), 140);
        QCOMPARE(grid->cell(0, 0), u"Pair"_s);
        QCOMPARE(grid->cell(1, 0), u"Names"_s);
        for (int p = 1; p <= 24; ++p) {
            QCOMPARE(grid->cell(0, p), QString::number(p));
            QCOMPARE(grid->cell(1, p), u"Pair "_s + QString::number(p));
        }
        QCOMPARE(h.find<QLabel>("PNEventName")->text(), u"Spring Swiss"_s);
        QCOMPARE(h.find<QLabel>("PNEventDate")->text(), u"3 April"_s);
        QCOMPARE(h.find<QLabel>("NamePageTitle")->text(), u"Participants in the Event"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(grid)->text(QAccessible::Name),
                 u"Pair Names"_s);
    }

    void namesAreStoredExactlyAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"Smith - Jones"_s;
        QTest::newRow("blanks kept") << u"  Müller / Ødegård "_s;
        // A null QString compares equal to an empty one, so this row passes once the cell and the
        // stored name are empty.
        QTest::newRow("cleared") << QString();
    }
    void namesAreStoredExactlyAsTyped() {
        QFETCH(QString, name);
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"10"_s, u"5"_s, u"4"_s, u"20"_s);
        auto* grid = h.grid("PairNameGrid");
        QLineEdit* editor = quorvane::test::openEditor(grid, 1, 7);
        QVERIFY(editor);
        // One Backspace must remove the whole old name, not just its last character, or the
        // "cleared" row would fail.
        QTest::keyClick(editor, Qt::Key_Backspace);
        editor->insert(name); // QTest types Latin-1 keys only
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(grid->cell(1, 7), name);

        // The model is read only after the page has been left, because leaving it is what stores
        // the names.
        h.showPage(u"Event Setup"_s);
        QCOMPARE(QString::fromStdString(h.model().PairList[7].Name), name);
        h.prompts.answerYesNo(false);
        h.showPage(u"Pair Names"_s);
        QCOMPARE(grid->cell(1, 7), name);
        QCOMPARE(grid->cell(1, 8), u"Pair 8"_s);
    }

    void pairNumbersCannotBeEdited() {
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"10"_s, u"5"_s, u"4"_s, u"20"_s);
        auto* grid = h.grid("PairNameGrid");
        for (int p = 0; p <= 10; ++p) {
            // index() takes the row first, unlike cell(), so this walks down column 0, heading
            // included.
            QVERIFY(!grid->model()->flags(grid->model()->index(p, 0)).testFlag(Qt::ItemIsEditable));
        }
        QVERIFY(grid->model()->flags(grid->model()->index(1, 1)).testFlag(Qt::ItemIsEditable));
        quorvane::test::clickCell(grid, 1, 2);
        QTest::keyClick(grid, Qt::Key_Left);
        QCOMPARE(grid->currentIndex().column(), 1);
    }

    // Before any setup (NPairs 0) the page still shows its headings and nothing else, and
    // leaving it stores nothing.
    void beforeSetupOnlyTheHeadingsShow() {
        WindowHarness h;
        QVERIFY(h.start());
        // "abc" is not a number, so the event has no pairs.
        h.setUpEvent(u"abc"_s, u"8"_s, u"8"_s, u"32"_s);
        auto* grid = h.grid("PairNameGrid");
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->cell(0, 0), u"Pair"_s);
        QCOMPARE(grid->cell(1, 0), u"Names"_s);
        h.showPage(u"Event Setup"_s);
        QCOMPARE(h.model().PairList[1].Name, std::string());
    }

    void printButtonIsInPlace() {
        WindowHarness h;
        auto* print = h.find<QPushButton>("NameListPrint");
        QCOMPARE(print->text(), u"&Print"_s);
        // The grid ends at x = 88 + 417 = 505, which leaves 23 pixels before the button.
        QCOMPARE(print->geometry(), QRect(528, 112, 121, 41));
        QCOMPARE(h.window.pairNamesPage().printButton(), print);
        QCOMPARE(h.window.pairNamesPage().grid(), h.grid("PairNameGrid"));
        QCOMPARE(h.grid("PairNameGrid")->geometry(), QRect(88, 56, 417, 425));
    }
};

QTEST_MAIN(PairNamesTest)
#include "pair_names_test.moc"
