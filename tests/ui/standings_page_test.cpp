#include "engine/Model.h"
#include "support/CellFit.h"
#include "support/PageUnderTest.h"
#include "support/SmallEvent.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/StandingsPage.h"

#include <QLabel>
#include <QtTest>
#include <memory>

using namespace quorvane;
using quorvane::test::PageUnderTest;
using quorvane::test::rowOf;
using quorvane::ui::StandingsPage;
using quorvane::ui::StringGrid;

namespace {

// Four pairs' VPs in rounds 1 to 3 and their places after each round, worked out by hand:
// after round 1 pairs 2 and 3 share the lead on 17 (0.5 each); after round 2 pair 4 leads on
// 35 ahead of 3, 1 and 2; after round 3 pair 4 leads on
// 55, pairs 1 and 3 are level on 45 (1.5 each) and pair 2 is last on 35.
struct Results {
    int vps[4][3];
    double places[4][3];
};
constexpr Results FourPairs{{{13, 15, 17}, {17, 8, 10}, {17, 13, 15}, {13, 22, 20}},
                            {{2.5, 2, 1.5}, {0.5, 3, 3}, {0.5, 1, 1.5}, {2.5, 0, 0}}};

} // namespace

class StandingsPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PageUnderTest<StandingsPage>> m;

    void open(std::unique_ptr<EventModel> model) {
        m = std::make_unique<PageUnderTest<StandingsPage>>(std::move(model));
        m->page->StandingsEnter();
    }
    std::unique_ptr<EventModel> fourPairsAfter(int postedRounds, int currentRound) {
        auto model = smallEvent(4, 3, 2, 6);
        for (int p = 1; p <= 4; ++p) {
            for (int r = 1; r <= postedRounds; ++r) {
                model->PairList[p].RoundVPs[r] = FourPairs.vps[p - 1][r - 1];
                model->PairList[p].Place[r] = FourPairs.places[p - 1][r - 1];
            }
        }
        model->CurrentRound = currentRound;
        return model;
    }
    StringGrid* grid() const { return m->page->findChild<StringGrid*>(QStringLiteral("VPGrid")); }
    QStringList row(int r) const { return rowOf(grid(), r); }

private slots:
    void listsThePairsInStandingOrderWithTiesByPairNumber() {
        open(fourPairsAfter(3, 3));
        QCOMPARE(grid()->accessibleName(), QStringLiteral("Standings"));
        QCOMPARE(grid()->colCount(), 5);
        QCOMPARE(grid()->rowCount(), 5);
        QCOMPARE(grid()->fixedCols(), 2);
        QCOMPARE(grid()->fixedRows(), 1);
        QVERIFY(!grid()->isEditable());
        QCOMPARE(grid()->colWidth(0), 140);
        QCOMPARE(grid()->colWidth(1), 40);
        QCOMPARE(m->page->titleLabel()->text(), QStringLiteral("Victory Points After Round 3"));
        const auto s = [](const char* text) { return QString::fromLatin1(text); };
        QCOMPARE(row(0), QStringList({s("Pair:"), s("Total"), s("Rd 1"), s("Rd 2"), s("Rd 3")}));
        QCOMPARE(row(1), QStringList({s("Pair 4"), s("55"), s("13"), s("22"), s("20")}));
        QCOMPARE(row(2), QStringList({s("Pair 1"), s("45"), s("13"), s("15"), s("17")}));
        QCOMPARE(row(3), QStringList({s("Pair 3"), s("45"), s("17"), s("13"), s("15")}));
        QCOMPARE(row(4), QStringList({s("Pair 2"), s("35"), s("17"), s("8"), s("10")}));
    }

    // "Total" and "Rd 1" need more than the 40 pixels set in the page's font; they show
    // whole, as does every figure and name, while the widths set stay as the page set them.
    void everyHeadingAndFigureShowsWhole() {
        open(fourPairsAfter(3, 3));
        QCoreApplication::processEvents(); // the grid hears of its filled cells
        for (int r = 0; r < grid()->rowCount(); ++r) {
            for (int c = 0; c < grid()->colCount(); ++c) {
                QVERIFY2(quorvane::test::showsWhole(grid(), c, r), qPrintable(grid()->cell(c, r)));
            }
        }
        QVERIFY(grid()->shownColWidth(1) > 40);
        QCOMPARE(grid()->colWidth(1), 40);
        QCOMPARE(grid()->neededColWidth(0), 140);
    }

    // Stepping back lists the standings after that round, with its own and earlier columns.
    void anEarlierRoundShowsItsOwnStandings() {
        open(fourPairsAfter(3, 1));
        QCOMPARE(grid()->colCount(), 3);
        QCOMPARE(row(1), QStringList({QStringLiteral("Pair 2"), QStringLiteral("17"),
                                      QStringLiteral("17")}));
        QCOMPARE(row(2).first(), QStringLiteral("Pair 3"));
        QCOMPARE(row(3).first(), QStringLiteral("Pair 1"));
        QCOMPARE(row(4).first(), QStringLiteral("Pair 4"));
    }

    // Round 3 not yet posted: every place after it is still 0, so pair-number order, while the
    // totals already count the VPs of rounds 1 and 2.
    void aRoundNotYetPostedListsThePairsByNumber() {
        open(fourPairsAfter(2, 3));
        QCOMPARE(row(1),
                 QStringList({QStringLiteral("Pair 1"), QStringLiteral("28"), QStringLiteral("13"),
                              QStringLiteral("15"), QStringLiteral("0")}));
        QCOMPARE(row(4).mid(0, 2), QStringList({QStringLiteral("Pair 4"), QStringLiteral("35")}));
    }

    void showsOnlyHeadingsBeforeSetup() {
        open(std::make_unique<EventModel>());
        QCOMPARE(grid()->colCount(), 2);
        QCOMPARE(grid()->rowCount(), 1);
        QCOMPARE(row(0), QStringList({QStringLiteral("Pair:"), QStringLiteral("Total")}));
        QCOMPARE(m->page->titleLabel()->text(), QStringLiteral("Victory Points After Round 0"));
    }
};

QTEST_MAIN(StandingsPageTest)
#include "standings_page_test.moc"
