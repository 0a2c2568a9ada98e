/*
 * Builds small events in memory, shows each on the IMP results page and compares the grid's cells,
 * as text, with what the stored scores call for. A test fills an EventModel and hands it to
 * open(), which moves it into the page's harness and calls IMPEnter(); grid() and row() then read
 * the outcome back. Scores are therefore set before open(), or afterwards through m->model with a
 * second IMPEnter(). Grid rows 0 and 1 are headings, so the pairs begin at row 2.
 */
#include "engine/Model.h"
#include "support/PageUnderTest.h"
#include "support/SmallEvent.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/IMPResultsPage.h"

#include <QLabel>
#include <QtTest>
#include <memory>

using namespace quorvane;
using namespace Qt::Literals::StringLiterals;
using quorvane::test::PageUnderTest;
using quorvane::test::rowOf;
using quorvane::ui::IMPResultsPage;
using quorvane::ui::StringGrid;

// Qt Test runs the private slots on one object, so m outlives a test and the last page stands
// until the next open() replaces it. grid() and row() go through m, so open() must come first in
// each test.
class IMPResultsPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PageUnderTest<IMPResultsPage>> m;

    void open(std::unique_ptr<EventModel> model) {
        // The caller's pointer is null after this move, so a test that changes the event later has
        // to reach it through m->model.
        m = std::make_unique<PageUnderTest<IMPResultsPage>>(std::move(model));
        m->page->IMPEnter();
    }
    StringGrid* grid() const { return m->page->findChild<StringGrid*>(QStringLiteral("IMPGrid")); }
    // The index counts from the top of the grid, both heading rows included: pair 3 is row(4).
    QStringList row(int r) const { return rowOf(grid(), r); }

private slots:
    void laysOutBoardsDatumsAndHeadings() {
        // Eight pairs under two heading rows make the 10 rows expected below. Six boards between
        // the name column and the two total columns make 1 + 6 + 2 = 9 columns.
        auto model = smallEvent(8, 2, 6, 12);
        model->CurrentRound = 2;
        // Datums are stored by the board's place in the round, not by its number: index 1 in round
        // 2 is board 7. The other five are left alone and must read 0, not blank, since the round
        // counts as scored.
        model->RoundList[2].Datum[1] = -630;
        model->RoundList[2].ScoresDone = true;
        open(std::move(model));
        QCOMPARE(grid()->accessibleName(), QStringLiteral("IMP Results"));
        QCOMPARE(grid()->colCount(), 9);
        QCOMPARE(grid()->rowCount(), 10);
        QCOMPARE(grid()->fixedRows(), 2);
        QCOMPARE(grid()->fixedCols(), 0);
        QVERIFY(!grid()->isEditable());
        QCOMPARE(grid()->colWidth(0), 140);
        QCOMPARE(grid()->colWidth(7), 80);
        QCOMPARE(grid()->colWidth(8), 40);
        // With six boards a round, round 2 starts at board (2 - 1) * 6 + 1 = 7 and ends at 12. The
        // last two cells stay empty here because their headings stand one row lower.
        QCOMPARE(row(0), QStringList({QStringLiteral("Board:"),
                                      QStringLiteral("7"),
                                      QStringLiteral("8"),
                                      QStringLiteral("9"),
                                      QStringLiteral("10"),
                                      QStringLiteral("11"),
                                      QStringLiteral("12"),
                                      {},
                                      {}}));
        QCOMPARE(row(1), QStringList({QStringLiteral("Datum:"), QStringLiteral("-630"),
                                      QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("0"),
                                      QStringLiteral("Total IMPs"), QStringLiteral("VPs")}));
        QCOMPARE(m->page->titleLabel()->text(), QStringLiteral("IMP Results For Round 2"));
    }

    // Table 2 seats pair 3 North-South and pair 8 East-West; pairs stand in pair-number order,
    // pair p in row p + 1, whatever their standing.
    void showsEastWestWithTheSignReversed() {
        auto model = smallEvent(8, 1, 2, 2);
        // Tables are numbered from 1 in the order listed, and each entry names North-South first.
        // NSImps is indexed by table and then by board, and holds the North-South side's figure
        // only.
        seat(*model, 1, {{1, 2}, {3, 8}, {5, 4}, {7, 6}});
        RoundRec& round = model->RoundList[1];
        round.ScoresDone = true;
        round.NSImps[2][1] = 5;
        round.NSImps[2][2] = -12;
        round.NSImps[3][1] = 3;
        // Totals are kept per pair and round, and agree with the boards above: 5 - 12 = -7 for
        // pair 3, and the opposite, 7, for pair 8.
        model->PairList[3].RoundIMPs[1] = -7;
        model->PairList[3].RoundVPs[1] = 13;
        model->PairList[8].RoundIMPs[1] = 7;
        model->PairList[8].RoundVPs[1] = 17;
        // The ampersand must reach the cell as typed, although Qt reads a single one as a shortcut
        // mark in menus and buttons.
        model->PairList[8].Name = "Last & Leader";
        open(std::move(model));
        QCOMPARE(row(4),
                 QStringList({QStringLiteral("Pair 3"), QStringLiteral("5"), QStringLiteral("-12"),
                              QStringLiteral("-7"), QStringLiteral("13")}));
        QCOMPARE(row(9),
                 QStringList({QStringLiteral("Last & Leader"), QStringLiteral("-5"),
                              QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("17")}));
        // Table 3 has 3 on its first board, so pair 5 shows 3 and its opponent, pair 4 in the row
        // above, shows -3.
        QCOMPARE(row(6).mid(0, 2), QStringList({QStringLiteral("Pair 5"), QStringLiteral("3")}));
        QCOMPARE(row(5).mid(0, 2), QStringList({QStringLiteral("Pair 4"), QStringLiteral("-3")}));
        QCOMPARE(row(2).mid(0, 2), QStringList({QStringLiteral("Pair 1"), QStringLiteral("0")}));
    }

    // A side without a row of its own, the phantom or a typed pair above the field, shows
    // nowhere: the datum row keeps its heading and datums, and nothing is written past the pairs.
    // The pair that sits out against the phantom played no board and shows no IMPs.
    void aSideWithoutARowShowsNowhere_data() {
        QTest::addColumn<int>("ns");
        QTest::addColumn<int>("ew");
        // The expected start of pair 3's row: the name and the two boards, without the totals.
        QTest::addColumn<QStringList>("pair3");
        const QStringList sitsOut{QStringLiteral("Pair 3"), {}, {}};
        const QStringList played{QStringLiteral("Pair 3"), QStringLiteral("6"),
                                 QStringLiteral("0")};
        QTest::newRow("phantom East-West") << 3 << 0 << sitsOut;
        QTest::newRow("phantom North-South") << 0 << 3 << sitsOut;
        // The field has three pairs, so pair 4 has a seat but no row. Pair 3 did play and keeps
        // its figures.
        QTest::newRow("one above the field") << 3 << 4 << played;
        QTest::newRow("the last pair record") << 1000 << 3 << played;
    }
    void aSideWithoutARowShowsNowhere() {
        QFETCH(int, ns);
        QFETCH(int, ew);
        QFETCH(QStringList, pair3);
        auto model = smallEvent(3, 1, 2, 2);
        seat(*model, 1, {{1, 2}, {ns, ew}});
        RoundRec& round = model->RoundList[1];
        round.ScoresDone = true;
        round.Datum[1] = 420;
        round.Datum[2] = -100;
        // The sign is picked so that pair 3 always stands at 6: stored as 6 when it sits
        // North-South, as -6 when it sits East-West and the page turns it round. The phantom cases
        // store it too, so their blank cells show that the page passes it over.
        round.NSImps[2][1] = ns == 3 ? 6 : -6;
        round.NSImps[2][2] = 0;
        open(std::move(model));
        // Two headings and three pairs make five rows. By the rule of row p + 1, side 0 would land
        // on row 1, the datums, pair 4 on row 5 and pair 1000 on row 1001, both past the end.
        QCOMPARE(grid()->rowCount(), 5);
        QCOMPARE(row(1), QStringList({QStringLiteral("Datum:"), QStringLiteral("420"),
                                      QStringLiteral("-100"), QStringLiteral("Total IMPs"),
                                      QStringLiteral("VPs")}));
        QCOMPARE(row(4).mid(0, 3), pair3);
    }

    // Drawn but not scored: the names and headings, no figure, and the line that says so, gone
    // once the round is scored.
    void aRoundNotYetScoredShowsNoFigures() {
        auto model = smallEvent(4, 1, 2, 2);
        seat(*model, 1, {{1, 2}, {3, 4}});
        // A figure left in the record of a round that is not scored: it must stay hidden now and
        // appear as 15 once ScoresDone is set.
        model->PairList[2].RoundVPs[1] = 15;
        open(std::move(model));
        for (int r = 2; r <= 5; ++r) {
            QCOMPARE(row(r), (QStringList{u"Pair %1"_s.arg(r - 1), {}, {}, {}, {}}));
        }
        QCOMPARE(row(1), (QStringList{u"Datum:"_s, {}, {}, u"Total IMPs"_s, u"VPs"_s}));
        const QLabel* line = m->page->notScoredLabel();
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), u"Round 1 is not scored yet."_s);
        QVERIFY(!line->geometry().intersects(m->page->titleLabel()->geometry()));
        QVERIFY(!line->geometry().intersects(m->page->grid()->geometry()));

        // Only the flag changes between the two visits, so the figures and the vanished line below
        // come from IMPEnter() reading it afresh.
        m->model->RoundList[1].ScoresDone = true;
        m->page->IMPEnter();
        QVERIFY(!line->isVisible());
        QCOMPARE(row(3), (QStringList{u"Pair 2"_s, u"0"_s, u"0"_s, u"0"_s, u"15"_s}));
    }

    void showsOnlyHeadingsBeforeSetup() {
        // A default event has no boards and no pairs, which leaves the name column, the two total
        // columns and the two heading rows.
        open(std::make_unique<EventModel>());
        QCOMPARE(grid()->colCount(), 3);
        QCOMPARE(grid()->rowCount(), 2);
        QCOMPARE(row(0), QStringList({QStringLiteral("Board:"), {}, {}}));
        QCOMPARE(row(1), QStringList({QStringLiteral("Datum:"), QStringLiteral("Total IMPs"),
                                      QStringLiteral("VPs")}));
    }
};

QTEST_MAIN(IMPResultsPageTest)
#include "imp_results_page_test.moc"
