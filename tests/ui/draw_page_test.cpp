/*
 * Drives the Draw page as a director would, typing pair numbers into its grid and pressing its
 * buttons, then checks what it says, shows and stores. The page gets its event model, its answers
 * to prompts and its random numbers from the test, so answers and numbers must be queued before
 * the click that uses them. DrawEnter fills the grid from the current round, and DrawExit checks
 * the grid and stores it if it is sound. A draw seated directly in the model therefore needs
 * another DrawEnter before the grid shows it.
 */
#include "engine/Model.h"
#include "engine/PairRulings.h"
#include "support/PageUnderTest.h"
#include "support/SmallEvent.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/DrawPage.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <initializer_list>
#include <memory>
#include <set>

using namespace quorvane;
using quorvane::test::PageUnderTest;
using quorvane::test::rowOf;
using quorvane::ui::DrawPage;
using quorvane::ui::StringGrid;

namespace {
// Prompts are compared as whole strings, so the two blanks after "round!" are part of what is
// expected.
const QString Replace = QStringLiteral(
    "Warning: You are about to replace the previous draw for this round!  Do you really want to "
    "do that?");
const QString NoDraw = QStringLiteral("Error: Could not find a satisfactory set of assignments!");
} // namespace

// Each test opens a page of its own, and the pointer's reset drops the page of the test before.
// Nothing may use m before open has run; the data functions run without it.
class DrawPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PageUnderTest<DrawPage>> m;

    // Takes the model over and enters the page at once. Whatever the first view depends on, such
    // as withdrawals or event texts, must be set in the model before this call; later changes go
    // through m->model.
    void open(std::unique_ptr<EventModel> model) {
        m = std::make_unique<PageUnderTest<DrawPage>>(std::move(model));
        m->page->DrawEnter();
    }
    StringGrid* grid() const { return m->page->findChild<StringGrid*>(QStringLiteral("DrawGrid")); }
    // A failed QVERIFY2 returns from this helper alone: the test is marked as failed, but the
    // caller's next lines still run.
    void click(const char* button) {
        auto* b = m->page->findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Each entry is one table's "NS,EW" as the director typed them.
    void type(const QStringList& tables) {
        // Row 0 holds the headings, so table t is row t, while the list counts from 0. "3,1" as
        // the first entry puts 3 in column 1 and 1 in column 2 of row 1. An entry of "," splits
        // into two empty texts and clears both cells. Rows beyond the list keep what they had.
        for (int t = 1; t <= tables.size(); ++t) {
            const QStringList pair = tables[t - 1].split(QLatin1Char(','));
            grid()->setCell(1, t, pair[0]);
            grid()->setCell(2, t, pair[1]);
        }
    }
    // Reads the cells back in the form that type takes, so a test can compare what was typed with
    // what is on show. A bye reads as "bye" here, not as 0.
    QStringList shown() const {
        QStringList tables;
        for (int t = 1; t < grid()->rowCount(); ++t) {
            tables << grid()->cell(1, t) + QLatin1Char(',') + grid()->cell(2, t);
        }
        return tables;
    }
    // The round's record in the same form as shown, with pair numbers as stored. The two lists are
    // equal for a numbers view without a bye; with one, "5,0" here stands beside "5,bye" in the
    // grid.
    QStringList stored(int r) const {
        QStringList tables;
        for (int t = 1; t <= m->model->NTables; ++t) {
            tables << QString::number(m->model->RoundList[r].NSPair[t]) + QLatin1Char(',') +
                          QString::number(m->model->RoundList[r].EWPair[t]);
        }
        return tables;
    }

private slots:
    void showsHeadingsTablesAndAnEmptyDrawBeforeOne() {
        open(smallEvent(6, 3, 4, 12));
        QCOMPARE(grid()->accessibleName(), QStringLiteral("Draw"));
        QCOMPARE(grid()->colCount(), 3);
        // Six pairs fill three tables, and the headings take one more row.
        QCOMPARE(grid()->rowCount(), 4);
        QCOMPARE(grid()->colWidth(0), 60);
        QCOMPARE(grid()->colWidth(1), 160);
        QCOMPARE(grid()->colWidth(2), 160);
        QCOMPARE(grid()->cell(0, 0), QStringLiteral("Table"));
        QCOMPARE(grid()->cell(1, 0), QStringLiteral("NS Pair"));
        QCOMPARE(grid()->cell(2, 0), QStringLiteral("EW Pair"));
        QCOMPARE(grid()->cell(0, 3), QStringLiteral("3"));
        // Before a draw is made the cells are blank rather than 0, so an undrawn table is not
        // mistaken for one with the phantom on both sides.
        QCOMPARE(shown(),
                 QStringList({QStringLiteral(","), QStringLiteral(","), QStringLiteral(",")}));
        QVERIFY(grid()->isEditable());
        QCOMPARE(m->page->titleLabel()->text(), QStringLiteral("Draw For Round 1"));
        QCOMPARE(m->page->findChild<QLabel*>(QStringLiteral("DrawEventName"))->text(),
                 QStringLiteral("Merriton Swiss Pairs"));
    }

    // Before any event is set up the page still shows its headings and nothing else.
    void showsOnlyHeadingsBeforeSetup() {
        // A model just constructed has no tables, which leaves the heading row alone, and its
        // current round is 0, as the title shows.
        open(std::make_unique<EventModel>());
        QCOMPARE(grid()->rowCount(), 1);
        QCOMPARE(grid()->colCount(), 3);
        QCOMPARE(grid()->cell(2, 0), QStringLiteral("EW Pair"));
        QCOMPARE(m->page->titleLabel()->text(), QStringLiteral("Draw For Round 0"));
    }

    // Each row is one typed grid and the single message it must bring. A bad number or a double
    // seating is reported ahead of a pair left out: "1,2" and "3,1" also leave out pair 4, yet the
    // message is about pair 1.
    void checkReportsTheFirstFault_data() {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QString>("message");
        // Lets each case be written with plain literals on a line or two; the conversion from
        // Latin-1 is enough because the texts are ASCII.
        const auto row = [](const char* name, int pairs, std::initializer_list<const char*> tables,
                            const char* message) {
            QStringList typed;
            for (const char* table : tables) {
                typed << QString::fromLatin1(table);
            }
            QTest::newRow(name) << pairs << typed << QString::fromLatin1(message);
        };
        row("empty cells", 4, {",", ","}, "Error in pair numbers for Table 1");
        row("letters at table 2", 4, {"1,2", "3,x"}, "Error in pair numbers for Table 2");
        // A blank after a number makes it unreadable, whereas one before it is accepted, as " 4"
        // in the hexadecimal case further down shows.
        row("blank after the number", 4, {"1,2 ", "3,4"}, "Error in pair numbers for Table 1");
        // 1001 is refused as a number, while 1000, used in a later row, passes this step and fails
        // only because real pairs are missing. The limit is the pair records, not the size of the
        // field.
        row("above every pair record", 4, {"1,2", "1001,4"}, "Error in pair numbers for Table 2");
        // 0 is the phantom and a valid entry, so the lowest number refused is -1.
        row("below the phantom", 4, {"1,-1", "3,4"}, "Error in pair numbers for Table 1");
        row("NS at two tables", 4, {"1,2", "3,1"}, "Error: Pair 1 is playing at tables 1 & 2 !");
        row("EW at two tables", 6, {"1,2", "3,4", "2,5"},
            "Error: Pair 2 is playing at tables 1 & 3 !");
        // Both pairs sit at both tables. Pair 1 is named because the NS side of table 1 is looked
        // at before its EW side.
        row("NS named before EW", 4, {"1,2", "2,1"}, "Error: Pair 1 is playing at tables 1 & 2 !");
        // Pairs 3 and 4 both sit twice, at tables 2 and 3. Pair 3 is named, being NS at the lower
        // table.
        row("lowest table first", 6, {"1,2", "3,4", "4,3"},
            "Error: Pair 3 is playing at tables 2 & 3 !");
        row("playing itself", 6, {"1,2", "4,4", "5,6"},
            "Error: Pair 4 is playing itself at Table 2 !");
        // The last table has no later table to be compared with, so a pair facing itself there has
        // to be found by looking at the table alone.
        row("itself at the last table", 6, {"1,2", "3,5", "4,4"},
            "Error: Pair 4 is playing itself at Table 3 !");
        row("a one-table draw against itself", 2, {"2,2"},
            "Error: Pair 2 is playing itself at Table 1 !");
        row("a one-table draw", 2, {"2,1"}, "The draw is OK.");
        // Reads as 1-2 and 3-4: "$" and "0x" both mark hexadecimal, and a plus sign or a leading
        // blank is allowed.
        row("hexadecimal and signed", 4, {"$1,+2", "0x3, 4"}, "The draw is OK.");
        // Every pair of the event sits once, and only the pair left over in an odd field sits
        // out, at the last table, against the phantom.
        row("a number above the field for the last pair", 24,
            {"1,2", "3,4", "5,6", "7,8", "9,10", "11,12", "13,14", "15,16", "17,18", "19,20",
             "21,22", "23,25"},
            "Pair 24 is not in the draw.");
        // 0 is a readable number, but four pairs fill two tables without a phantom, so its
        // presence means that a real pair, here 4, has no seat.
        row("the phantom in an even field", 4, {"1,2", "3,0"}, "Pair 4 is not in the draw.");
        // Pairs 6, 2, 3 and 5 are seated, which leaves out both 1 and 4; the lower one is named.
        row("the lowest pair left out is named", 6, {"6,2", "3,1000", "5,0"},
            "Pair 1 is not in the draw.");
        // The phantom may sit on either side; what counts is that it is at the last table, which
        // for five pairs is table 3.
        row("odd field with the bye at the last table", 5, {"1,2", "3,4", "0,5"},
            "The draw is OK.");
        row("odd field with the bye at the first table", 5, {"5,0", "3,4", "1,2"},
            "The phantom (pair 0) must sit out at the last table, table 3.");
        // All five pairs are seated here, so a check for missing pairs finds nothing. The fault
        // shows only because table 3 has pair 6 where the phantom should be.
        row("odd field with a number above it in place of the phantom", 5, {"1,2", "3,4", "5,6"},
            "The phantom (pair 0) must sit out at the last table, table 3.");
        // The phantom counts as a pair in the search for double seatings, and that fault is
        // reported although pair 5 is missing too.
        row("odd field with the phantom twice", 5, {"1,2", "3,0", "4,0"},
            "Error: Pair 0 is playing at tables 2 & 3 !");
        // With five pairs all three tables are needed, so a table of two phantoms is a fault. It
        // is accepted when withdrawals leave a table over, as a later test shows.
        row("odd field leaving two pairs out", 5, {"1,2", "3,4", "0,0"},
            "Error: Pair 0 is playing itself at Table 3 !");
    }
    void checkReportsTheFirstFault() {
        QFETCH(int, pairs);
        QFETCH(QStringList, tables);
        QFETCH(QString, message);
        open(smallEvent(pairs, 1, 4, 12));
        type(tables);
        click("CheckButton");
        QCOMPARE(m->prompts.messages(), QStringList{message});
        // Checking stores nothing, not even a draw found to be OK; the round stays without one
        // until the page is left or another view is asked for.
        QVERIFY(!m->model->RoundList[1].DrawDone);
    }

    // A number that names no pair record must never reach the round or the draw's work area:
    // storing the draw indexes the pairs by it.
    void leavingWithANumberOutsideThePairsStoresNothing_data() {
        QTest::addColumn<QStringList>("tables");
        QTest::newRow("1001") << QStringList{QStringLiteral("1,2"), QStringLiteral("1001,4")};
        QTest::newRow("-1") << QStringList{QStringLiteral("1,2"), QStringLiteral("3,-1")};
        // The largest int converts without error, so this row is refused by the range of the pairs
        // and not by the conversion.
        QTest::newRow("int max") << QStringList{QStringLiteral("1,2147483647"),
                                                QStringLiteral("3,4")};
    }
    void leavingWithANumberOutsideThePairsStoresNothing() {
        QFETCH(QStringList, tables);
        open(smallEvent(4, 1, 4, 12));
        type(tables);
        m->page->DrawExit();
        QCOMPARE(m->prompts.messages().size(), 1);
        QVERIFY(m->prompts.messages()[0].startsWith(
            QStringLiteral("Error in pair numbers for Table ")));
        QVERIFY(!m->model->RoundList[1].DrawDone);
        // Goes over the whole work area and not just the two tables in play, so a bad number
        // written anywhere in it would be found.
        for (const auto& table : m->model->Assignments) {
            QVERIFY(table.NS >= 0 && table.NS <= MaxPairs);
            QVERIFY(table.EW >= 0 && table.EW <= MaxPairs);
        }
    }

    void leavingWithAGoodDrawStoresItInTheRoundAndThePairs() {
        open(smallEvent(4, 2, 4, 12));
        type({QStringLiteral("3,1"), QStringLiteral("2,4")});
        m->page->DrawExit();
        QVERIFY(m->prompts.messages().isEmpty());
        QVERIFY(m->model->RoundList[1].DrawDone);
        QCOMPARE(stored(1), QStringList({QStringLiteral("3,1"), QStringLiteral("2,4")}));
        // A draw is recorded from both sides, with the opponent filed under the round: 3 against 1
        // sets 1 for pair 3 and 3 for pair 1.
        QCOMPARE(m->model->PairList[3].Opponent[1], 1);
        QCOMPARE(m->model->PairList[1].Opponent[1], 3);
        QCOMPARE(m->model->PairList[4].Opponent[1], 2);
        // Entering again refills the grid from the stored round, which shows that the draw can be
        // read back as well as written.
        m->page->DrawEnter();
        QCOMPARE(shown(), QStringList({QStringLiteral("3,1"), QStringLiteral("2,4")}));
    }

    void namesViewStoresTheDrawAndShowsNames() {
        open(smallEvent(3, 2, 4, 12));
        // Set after the page was opened, so the names view must take names from the model when it
        // is asked for. The ampersand has to appear as it is, not as a shortcut mark.
        m->model->PairList[2].Name = "Ann & Bob";
        type({QStringLiteral("2,3"), QStringLiteral("1,0")});
        click("ViewNameButton");
        QVERIFY(m->prompts.messages().isEmpty());
        QVERIFY(m->page->drawShowsNames());
        // Cells that hold names cannot be read back as pair numbers, so the grid must refuse
        // typing until the numbers view returns.
        QVERIFY(!grid()->isEditable());
        QCOMPARE(shown(),
                 QStringList({QStringLiteral("Ann & Bob,Pair 3"), QStringLiteral("Pair 1,bye")}));
        QCOMPARE(stored(1), QStringList({QStringLiteral("2,3"), QStringLiteral("1,0")}));

        click("NumViewButton");
        QVERIFY(!m->page->drawShowsNames());
        QVERIFY(grid()->isEditable());
        QCOMPARE(shown(), QStringList({QStringLiteral("2,3"), QStringLiteral("1,bye")}));
    }

    // The bye is shown as "bye" and read back as pair 0, whether the cell holds the word as
    // shown or the 0 typed for it.
    void theByeIsShownAsByeAndTypedAsTheWordOrZero_data() {
        // "Bye" stands beside "bye" to show that capitals make no difference.
        QTest::addColumn<QString>("typed");
        QTest::newRow("0") << QStringLiteral("0");
        QTest::newRow("bye as shown") << QStringLiteral("bye");
        QTest::newRow("Bye") << QStringLiteral("Bye");
    }
    void theByeIsShownAsByeAndTypedAsTheWordOrZero() {
        QFETCH(QString, typed);
        open(smallEvent(5, 2, 4, 12));
        type({QStringLiteral("1,2"), QStringLiteral("3,4"), QStringLiteral("5,") + typed});
        m->page->DrawExit();
        QVERIFY2(m->prompts.messages().isEmpty(), qPrintable(m->prompts.messages().join(u'\n')));
        QCOMPARE(stored(1).last(), QStringLiteral("5,0"));
        m->page->DrawEnter();
        QCOMPARE(shown().last(), QStringLiteral("5,bye"));
        // The second exit follows without any typing, so the page has to read its own "bye" as 0.
        // Otherwise merely visiting the page would bring up a number error.
        m->page->DrawExit();
        QCOMPARE(stored(1).last(), QStringLiteral("5,0"));
    }

    // The names view of a faulty grid reports the fault and stays in the numbers view with the
    // typing on show and editable: the next check, or a press of the numbers view, works on
    // what was typed, and once it is mended the names view stores and shows it.
    void namesViewOfAFaultyGridKeepsTheTypingForMending() {
        open(smallEvent(4, 2, 4, 12));
        // The round gets a sound draw first, so that the faulty typing differs from what is
        // stored: table 2 holds 3-4 in the model and 3-1 in the grid.
        seat(*m->model, 1, {{1, 2}, {3, 4}});
        m->page->DrawEnter();
        type({QStringLiteral("1,2"), QStringLiteral("3,1")});
        const QString twice = QStringLiteral("Error: Pair 1 is playing at tables 1 & 2 !");
        click("ViewNameButton");
        QCOMPARE(m->prompts.messages(), QStringList{twice});
        QVERIFY(!m->page->drawShowsNames());
        QVERIFY(grid()->isEditable());
        QCOMPARE(shown(), QStringList({QStringLiteral("1,2"), QStringLiteral("3,1")}));
        QCOMPARE(stored(1), QStringList({QStringLiteral("1,2"), QStringLiteral("3,4")}));

        // The numbers view is already on show. Pressing it must not reload the stored 3-4 over the
        // typed 3-1, or the check that follows would find no fault.
        click("NumViewButton");
        m->prompts.clearShown();
        click("CheckButton");
        QCOMPARE(m->prompts.messages(), QStringList{twice});
        QCOMPARE(shown(), QStringList({QStringLiteral("1,2"), QStringLiteral("3,1")}));

        // Clears the messages seen so far, so that the empty list below speaks for the mended grid
        // alone.
        m->prompts.clearShown();
        type({QStringLiteral("1,4"), QStringLiteral("3,2")});
        click("ViewNameButton");
        QVERIFY(m->prompts.messages().isEmpty());
        QVERIFY(m->page->drawShowsNames());
        QCOMPARE(stored(1), QStringList({QStringLiteral("1,4"), QStringLiteral("3,2")}));
        QCOMPARE(shown(),
                 QStringList({QStringLiteral("Pair 1,Pair 4"), QStringLiteral("Pair 3,Pair 2")}));
    }

    // Names, dates and event names are shown as typed: markup in them is never rendered.
    void eventTextsShowAsPlainText() {
        auto model = smallEvent(2, 1, 4, 12);
        model->EventNameStr = "<b>Club</b> <img src=x>";
        model->EventDateStr = "<i>today</i>";
        open(std::move(model));
        for (const char* name : {"DrawEventName", "DrawEventDate", "DrawPageTitle"}) {
            const auto* label = m->page->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(label, name);
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        // QLabel returns the text it was given even when it renders it as markup, so the text
        // alone proves little; the format above and the width below are what show that the tags
        // stay visible.
        const auto* eventName = m->page->findChild<QLabel*>(QStringLiteral("DrawEventName"));
        QCOMPARE(eventName->text(), QStringLiteral("<b>Club</b> <img src=x>"));
        // Shown as typed, the markup takes room as text would.
        QVERIFY(eventName->sizeHint().width() >
                eventName->fontMetrics().horizontalAdvance(QStringLiteral("Club x")));
    }

    void setupNeedsAStartedEvent() {
        open(std::make_unique<EventModel>());
        click("SetupDraw");
        QCOMPARE(m->prompts.messages(),
                 QStringList{QStringLiteral("Please start the event first.")});
        // The current round is still 0 before the start, so slot 0 is where a draw made too early
        // would leave its mark.
        QVERIFY(!m->model->RoundList[0].DrawDone);
    }

    void setupNeedsTheDrawsOfEarlierRounds() {
        open(smallEvent(4, 3, 4, 12));
        seat(*m->model, 1, {{1, 2}, {3, 4}});
        // Round 1 has its draw and round 2 has none, so round 3 cannot be drawn yet and the
        // message must name round 2.
        m->model->CurrentRound = 3;
        m->page->DrawEnter();
        click("SetupDraw");
        QCOMPARE(m->prompts.messages(),
                 QStringList{QStringLiteral("Must set up draw for round 2 first.")});
        QVERIFY(!m->model->RoundList[3].DrawDone);
        QVERIFY(m->random.usedUp());
    }

    // Four pairs all level: the tie shuffle's draws 1, 1, 2, 3 swap the first two positions
    // (order 2, 1, 3, 4), so the search seats 2-1 and 3-4; of the sides' draws only 501 turns a
    // table round.
    void setupMakesARandomDrawOfTheFirstRound() {
        open(smallEvent(4, 2, 4, 12));
        m->prompts.answerDrawBasis(0);
        // The first four numbers go to the shuffle, one for each pair, and the last two to the
        // sides, one for each table. 500 leaves 2-1 as it is and 501 turns 3-4 into 4-3.
        m->random.push({1, 1, 2, 3, 500, 501});
        click("SetupDraw");
        QVERIFY(m->prompts.messages().isEmpty());
        QVERIFY(m->prompts.questions().isEmpty());
        QVERIFY(m->random.usedUp());
        QCOMPARE(m->model->DrawBasisRound, 0);
        QCOMPARE(stored(1), QStringList({QStringLiteral("2,1"), QStringLiteral("4,3")}));
        QCOMPARE(shown(), stored(1));
    }

    void answeringNoToTheReplacementLeavesDrawAndGridAlone() {
        open(smallEvent(4, 2, 4, 12));
        seat(*m->model, 1, {{1, 2}, {3, 4}});
        m->page->DrawEnter();
        // The 7 is typed but not stored, so the grid and the round differ. After a No the 7 must
        // still be on show while the round keeps its 3.
        grid()->setCell(1, 2, QStringLiteral("7"));
        m->prompts.answerYesNo(false);
        click("SetupDraw");
        QCOMPARE(m->prompts.questions(), QStringList{Replace});
        QCOMPARE(shown(), QStringList({QStringLiteral("1,2"), QStringLiteral("7,4")}));
        QCOMPARE(stored(1), QStringList({QStringLiteral("1,2"), QStringLiteral("3,4")}));
        QVERIFY(m->random.usedUp());
    }

    // Cancelling the draw basis after agreeing to replace the draw: no draw, the round's draw,
    // its basis and the grid as they were, and no random number used.
    void cancellingTheDrawBasisMakesNoDraw() {
        open(smallEvent(4, 2, 4, 12));
        seat(*m->model, 1, {{1, 2}, {3, 4}});
        // 5 lies beyond this event's two rounds, so any basis the page wrote would replace it
        // visibly.
        m->model->DrawBasisRound = 5;
        m->page->DrawEnter();
        grid()->setCell(1, 2, QStringLiteral("7"));
        m->prompts.answerYesNo(true);
        m->prompts.answerDrawBasis(std::nullopt);
        // Enough numbers for a whole draw, as in the first-round test. Had the page drawn in spite
        // of the cancelling, they would be used up and the last check would fail.
        m->random.push({1, 1, 2, 3, 500, 501});
        click("SetupDraw");
        QCOMPARE(m->prompts.drawBasisRequests(), 1);
        QVERIFY(m->prompts.messages().isEmpty());
        QCOMPARE(m->model->DrawBasisRound, 5);
        QCOMPARE(stored(1), QStringList({QStringLiteral("1,2"), QStringLiteral("3,4")}));
        QCOMPARE(shown(), QStringList({QStringLiteral("1,2"), QStringLiteral("7,4")}));
        QVERIFY(!m->random.usedUp());
    }

    // With two pairs the only pairing is this round's own, which the search refuses.
    void aDrawThatCannotBeMadeKeepsTheRoundsDraw() {
        open(smallEvent(2, 1, 4, 12));
        seat(*m->model, 1, {{2, 1}});
        m->page->DrawEnter();
        // Once the replacement has been agreed to, this typing is given up: after the failed
        // search the grid shows the stored 2-1 again, unlike after a No.
        grid()->setCell(1, 1, QStringLiteral("9"));
        m->prompts.answerYesNo(true);
        m->prompts.answerDrawBasis(0);
        // One number for each of the two pairs in the shuffle and none for the sides, because the
        // search fails before a table has sides to choose.
        m->random.push({0, 1});
        click("SetupDraw");
        QCOMPARE(m->prompts.questions(), QStringList{Replace});
        QCOMPARE(m->prompts.messages(), QStringList{NoDraw});
        QVERIFY(m->random.usedUp());
        QCOMPARE(stored(1), QStringList{QStringLiteral("2,1")});
        QCOMPARE(shown(), QStringList{QStringLiteral("2,1")});
    }

    // Five pairs in the order the shuffle leaves them (1 to 5): 1-2 and 3-4 are seated and pair
    // 5, last in draw order, has no table; it sits at the last table against the phantom.
    // Pairs 3 and 6 withdrew after round 1: the four left fill two tables and the third stays
    // empty; with pair 6 back, five play and one sits out. A pair still playing must be seated.
    void aFieldMadeSmallerByWithdrawalsLeavesItsPairsOut() {
        auto model = smallEvent(6, 3, 2, 6);
        seat(*model, 1, {{1, 2}, {3, 4}, {5, 6}});
        model->CurrentRound = 2;
        // Withdrawn before the page is opened, so that it is entered with the field of four: pairs
        // 1, 2, 4 and 5. The grid keeps the three tables of the six.
        WithdrawPair(model->PairList[3], 1);
        WithdrawPair(model->PairList[6], 1);
        open(std::move(model));
        type({QStringLiteral("1,4"), QStringLiteral("2,5"), QStringLiteral("0,0")});
        m->page->DrawExit();
        QCOMPARE(m->prompts.messages(), QStringList());
        QCOMPARE(stored(2), QStringList({QStringLiteral("1,4"), QStringLiteral("2,5"),
                                         QStringLiteral("0,0")}));

        ReturnToField(m->model->PairList[6]);
        m->page->DrawEnter();
        // Pairs 1, 2, 4, 5 and 6 now play, so the same "0,0" that was accepted a moment ago leaves
        // pair 4 without a seat.
        type({QStringLiteral("1,6"), QStringLiteral("2,5"), QStringLiteral("0,0")});
        m->page->DrawExit();
        QCOMPARE(m->prompts.messages(),
                 QStringList({QStringLiteral("Pair 4 is not in the draw.")}));
        type({QStringLiteral("1,6"), QStringLiteral("2,5"), QStringLiteral("4,0")});
        m->page->DrawExit();
        // The earlier message was not cleared, so a count of 1 means that this last exit added
        // none.
        QCOMPARE(m->prompts.messages().size(), 1);
        QCOMPARE(stored(2).last(), QStringLiteral("4,0"));
    }

    void anOddFieldSeatsTheLeftoverPairAgainstThePhantom() {
        open(smallEvent(5, 2, 4, 12));
        m->prompts.answerDrawBasis(0);
        // Five numbers leave the shuffled order at 1 to 5, and the three zeros settle the sides of
        // the three tables.
        m->random.push({0, 1, 2, 3, 4, 0, 0, 0});
        click("SetupDraw");
        QVERIFY(m->prompts.messages().isEmpty());
        QVERIFY(m->random.usedUp());
        const RoundRec& round = m->model->RoundList[1];
        QCOMPARE(stored(1).mid(0, 2), QStringList({QStringLiteral("1,2"), QStringLiteral("3,4")}));
        // Compared as a set because either side may hold the phantom.
        QCOMPARE((std::set<int>{round.NSPair[3], round.EWPair[3]}), (std::set<int>{0, 5}));
        QCOMPARE(m->model->PairList[5].Opponent[1], 0);
    }
};

// Supplies main, with the QApplication that widgets need, and runs the private slots. The moc
// output is included after it because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(DrawPageTest)
#include "draw_page_test.moc"
