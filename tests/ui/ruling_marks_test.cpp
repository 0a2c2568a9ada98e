/*
 * Checks how a director's rulings, VP adjustments and withdrawals show on the IMP results page, in
 * its printout and on the standings page. The tests start from the same scored round, built by
 * ruledRound(), and some change it before handing it over to a PageUnderTest. The page's Enter
 * method then fills its grid from the model, so changes to the event have to come before that
 * call. Cells are read back as text and tooltips, with the column given before the row.
 */
#include "../print/PdfFile.h"
#include "engine/Model.h"
#include "engine/PairRulings.h"
#include "engine/ScoreCells.h"
#include "engine/Scoring.h"
#include "support/PageUnderTest.h"
#include "support/SmallEvent.h"
#include "ui/commands/PrintCommand.h"
#include "ui/common/Fonts.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/IMPResultsPage.h"
#include "ui/pages/StandingsPage.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace quorvane;
using quorvane::test::PageUnderTest;
using quorvane::ui::IMPResultsPage;
using quorvane::ui::StandingsPage;
using quorvane::ui::StringGrid;

namespace {

// Accents, an ampersand and angle brackets show whether the name reaches the grid unaltered; it is
// UTF-8 and must be decoded as such when compared.
const char* const LongName = "Émilie Desrosiers-Château & <Pâquerette> Lefèvre-Ouellet";

// Four tables of two boards, scored: table 2 rules A+ on board 1, table 3 has it not played,
// table 4 splits board 2; pair 1 lost 2 VPs for slow play and pair 8 withdrew after round 1.
std::unique_ptr<EventModel> ruledRound() {
    // Table t seats pair 2t - 1 North-South and pair 2t East-West, so table 2 is pairs 3 and 4.
    // The order of the steps matters: the rulings go in over plain scores before ScoreRound(), the
    // results are posted from the scored round, and the pairs are placed last, once the adjustment
    // and the withdrawal are set.
    auto model = smallEvent(8, 2, 2, 4);
    seat(*model, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    model->PairList[8].Name = LongName;
    RoundRec& round = model->RoundList[1];
    const int scores[] = {420, 450, -50, 620};
    for (int t = 1; t <= 4; ++t) {
        round.RawScore[t][1] = scores[t - 1];
        round.RawScore[t][2] = 110;
    }
    EnterCell(round, 2, 1, "A+");
    EnterCell(round, 3, 1, "np");
    EnterCell(round, 4, 2, "420/-100");
    round.ScoresDone = true;
    ScoreRound(*model, round);
    PostRoundResults(*model, 1);
    // The adjustment is kept apart from the posted result: RoundVPs[1] still holds what the match
    // earned, and the tests take the 2 off themselves.
    SetAdjustment(model->PairList[1], 1, VP(-2), "slow play");
    WithdrawPair(model->PairList[8], 1);
    PlaceScoredRounds(*model, 1);
    return model;
}

// Takes column then row, as cell() does, and swaps them for the Qt model. A cell without a tip
// gives an empty string, and so does an index outside the grid.
QString tipOf(const StringGrid* grid, int c, int r) {
    return grid->model()->index(r, c).data(Qt::ToolTipRole).toString();
}

} // namespace

class RulingMarksTest : public QObject {
    Q_OBJECT

private slots:
    // Pair p stands in row p + 1; board b in column b, then the IMP total, the VPs and the
    // adjustment.
    void impResultsMarkRuledBoardsAndShowTheAdjustment() {
        PageUnderTest<IMPResultsPage> m(ruledRound());
        m.page->IMPEnter();
        const auto* grid = m.page->findChild<StringGrid*>(QStringLiteral("IMPGrid"));
        QCOMPARE(grid->colCount(), 6);
        QCOMPARE(grid->cell(5, 1), QStringLiteral("Adj."));
        // A+ gives North-South 3 IMPs and East-West the mirror; NP nothing to either side.
        QCOMPARE(grid->cell(1, 4), QStringLiteral("3*"));
        // Row 5 is pair 4, East-West at table 2, so it gets the opposite sign of row 4; rows 6 and
        // 7 are pairs 5 and 6 at table 3.
        QCOMPARE(grid->cell(1, 5), QStringLiteral("-3*"));
        QCOMPARE(grid->cell(1, 6), QStringLiteral("0*"));
        QCOMPARE(grid->cell(1, 7), QStringLiteral("0*"));
        QVERIFY(grid->cell(2, 8).endsWith(QLatin1Char('*')));
        // The mark belongs to one board at one table: pair 1 has no ruling on board 1, and pair 3,
        // ruled on board 1, stays unmarked on board 2.
        QVERIFY(!grid->cell(1, 2).endsWith(QLatin1Char('*')));
        QVERIFY(!grid->cell(2, 4).endsWith(QLatin1Char('*')));
        QCOMPARE(tipOf(grid, 1, 4),
                 QStringLiteral("Ruling A+: 3 IMPs to North-South, -3 IMPs to East-West"));
        QCOMPARE(tipOf(grid, 1, 7),
                 QStringLiteral("Ruling np: not played at this table, no IMPs to either side"));
        QCOMPARE(tipOf(grid, 2, 9), QStringLiteral("Ruling 420/-100: North-South scored as 420, "
                                                   "East-West as if the score were -100"));
        QVERIFY(tipOf(grid, 2, 4).isEmpty());
        // Pair 1's VPs are those its match earned less the 2 of the ruling.
        const Pair& pair1 = m.model->PairList[1];
        // The 2 is taken off the VP value before whole() is applied, so the figure is that of the
        // adjusted result.
        QCOMPARE(grid->cell(4, 2), QString::number((pair1.RoundVPs[1] - VP(2)).whole()));
        QCOMPARE(grid->cell(5, 2), QStringLiteral("-2"));
        QCOMPARE(tipOf(grid, 5, 2), QStringLiteral("Adjusted by -2 VPs: slow play"));
        QVERIFY(grid->cell(5, 3).isEmpty());
    }

    // The printout of a round with rulings says under its grid what the mark and the codes mean;
    // a round without any prints its grid alone, as before.
    void printedImpResultsCarryTheKeyToTheRulings() {
        QFETCH(bool, ruled);
        auto model = ruledRound();
        if (!ruled) {
            // Only the list of rulings is emptied, after scoring; pair 1's adjustment stays, so an
            // adjustment alone must not bring the key out.
            model->RoundList[1].Rulings.clear();
        }
        PageUnderTest<IMPResultsPage> m(std::move(model));
        m.page->IMPEnter();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("imps.pdf"));
        const auto job = ui::printJobOf(*m.page, ui::sansFontPoints(10));
        const ui::PrintOutcome outcome = ui::printJobToPdf(job, *m.model, path);
        QVERIFY2(outcome.succeeded, qPrintable(outcome.message));
        // The print job has already been checked to succeed by now; only the reading of its text
        // depends on the tool.
        if (!print::testing::havePoppler(QStringLiteral("pdftotext"))) {
            QSKIP("pdftotext is not installed: the printout's text is not checked");
        }
        // Line breaks and runs of blanks become single blanks, so the key is found even where the
        // printout wraps it.
        const QString printed = print::testing::pdfPageText(path, 1).simplified();
        QVERIFY2(printed.contains(QStringLiteral("IMP Results For Round 1")), qPrintable(printed));
        const QString key = QStringLiteral("* ruling: NP not played, A+ / A / A- average plus / "
                                           "average / minus (+3 / 0 / -3 IMPs), x/y split");
        QVERIFY2(printed.contains(key) == ruled, qPrintable(printed));
        // Looks for the bare word too, so that a leftover part of the key fails the case without
        // rulings.
        QCOMPARE(printed.contains(QStringLiteral("ruling")), ruled);
    }
    void printedImpResultsCarryTheKeyToTheRulings_data() {
        QTest::addColumn<bool>("ruled");
        QTest::newRow("with rulings") << true;
        QTest::newRow("without") << false;
    }

    void impResultsWithoutAdjustmentsHaveNoAdjustmentColumn() {
        auto model = ruledRound();
        // Zero VPs with an empty reason replace the earlier -2 and count as no adjustment. It was
        // the only one in the event, so the whole column goes and the VPs in column 4 become the
        // last.
        SetAdjustment(model->PairList[1], 1, VP(0), {});
        PageUnderTest<IMPResultsPage> m(std::move(model));
        m.page->IMPEnter();
        const auto* grid = m.page->findChild<StringGrid*>(QStringLiteral("IMPGrid"));
        QCOMPARE(grid->colCount(), 5);
        QCOMPARE(grid->cell(4, 1), QStringLiteral("VPs"));
    }

    // The standings' last column adds up each pair's adjustments; the pair that plays no more
    // is marked after its name.
    void standingsShowTheAdjustmentsAndTheWithdrawnPair() {
        PageUnderTest<StandingsPage> m(ruledRound());
        m.page->StandingsEnter();
        const auto* grid = m.page->findChild<StringGrid*>(QStringLiteral("VPGrid"));
        QCOMPARE(grid->colCount(), 4);
        QCOMPARE(grid->cell(3, 0), QStringLiteral("Adj."));
        // The checks for pairs 1 and 8 run only if the loop meets those pairs; these flags make
        // the test fail if the sorted order leaves either out.
        bool sawPair1 = false;
        bool sawPair8 = false;
        for (int i = 1; i <= 8; ++i) {
            // Row i holds the pair in place i, so the pair is looked up through SortedPairs and
            // not by its own number.
            const Pair& pair = m.model->PairList[m.model->SortedPairs[i]];
            if (pair.Number == 1) {
                sawPair1 = true;
                QCOMPARE(grid->cell(3, i), QStringLiteral("-2"));
                QCOMPARE(grid->cell(2, i), QString::number((pair.RoundVPs[1] - VP(2)).whole()));
                // Only round 1 has been played, so both columns come to the same adjusted figure.
                QCOMPARE(grid->cell(1, i), grid->cell(2, i));
                QCOMPARE(tipOf(grid, 2, i), QStringLiteral("Adjusted by -2 VPs: slow play"));
            } else {
                QVERIFY(grid->cell(3, i).isEmpty());
            }
            if (pair.Number == 8) {
                sawPair8 = true;
                QCOMPARE(grid->cell(0, i),
                         QString::fromUtf8(LongName) + QStringLiteral(" (withdrawn)"));
            } else {
                QVERIFY(!grid->cell(0, i).contains(QStringLiteral("withdrawn")));
            }
        }
        QVERIFY(sawPair1 && sawPair8);
    }

    // Before the round it withdrew after, the pair still plays on.
    void aPairIsMarkedOnlyOnceItPlaysNoMore() {
        auto model = ruledRound();
        // Moves the withdrawal from after round 1 to after round 2. Only round 1 is scored, so
        // pair 8 still has a round to play and no row may carry the mark.
        WithdrawPair(model->PairList[8], 2);
        PageUnderTest<StandingsPage> m(std::move(model));
        m.page->StandingsEnter();
        const auto* grid = m.page->findChild<StringGrid*>(QStringLiteral("VPGrid"));
        for (int i = 1; i <= 8; ++i) {
            QVERIFY(!grid->cell(0, i).contains(QStringLiteral("withdrawn")));
        }
    }
};

QTEST_MAIN(RulingMarksTest)
#include "ruling_marks_test.moc"
