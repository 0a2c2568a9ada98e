/*
 * Lays out a read-only grid of standings and fills it from the model. The constructor fixes the
 * places and fonts and hands StandingsEnter to the ruling buttons as their callback.
 * StandingsEnter reads the current round, sorts the pairs, sizes the grid to the rounds and pairs,
 * and then writes the headings and one row for each pair.
 */
#include "ui/pages/StandingsPage.h"

#include "engine/Draw.h"
#include "engine/Model.h"
#include "engine/PairRulings.h"
#include "ui/common/Fonts.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/PageWidgets.h"
#include "ui/pages/PairRulingButtons.h"
#include "ui/pages/RulingTexts.h"

namespace quorvane::ui {

StandingsPage::StandingsPage(EventModel& model, Prompts& prompts, QWidget* parent)
    : GridPage(QStringLiteral("Standings"), tr("Standings"),
               {.title = QStringLiteral("StandingsPageTitle"),
                .titleAt = {33, 0},
                .titleFont = sansFont(24),
                .eventName = QStringLiteral("StandingsEventName"),
                .eventNameAt = {560, 16},
                .eventDate = QStringLiteral("StandingsEventDate"),
                .eventDateAt = {560, 40},
                .eventFont = sansFont(13),
                .grid = QStringLiteral("VPGrid"),
                .gridPlace = {0, 32, 553, 463},
                .gridFont = sansFont(16),
                .print = QStringLiteral("StandingsPrintButton"),
                .printPlace = {560, 72, 121, 41}},
               parent),
      m_model(model) {
    grid()->setDefaultColWidth(40);
    grid()->setDefaultRowHeight(21);
    grid()->setEditable(false);
    // The callback refills the whole grid, since a ruling can change the order of the pairs as
    // well as their figures.
    new PairRulingButtons(*this, model, prompts, QRect(560, 128, 121, 33),
                          PairRulingButtons::Captions::Full, [this] { StandingsEnter(); });
}

void StandingsPage::StandingsEnter() {
    const int round = m_model.CurrentRound;
    showHeading(tr("Victory Points After Round %1").arg(number(round)), m_model);
    // The rows below are read through SortedPairs, so the sort has to come first.
    SortByPlace(m_model, round);

    // The adjustments, when the event has any, stand last, after the rounds they are part of.
    const bool adjusted = AnyAdjustments(m_model);
    // Round r stands in column r + 1, after name and total. After round 3 the rounds fill columns
    // 2 to 4 and the adjustments take column 5, which makes six columns, or round + 3.
    const int adjustmentCol = round + 2;
    grid()->setSize(round + (adjusted ? 3 : 2), m_model.NPairs + 1);
    grid()->setColWidth(0, m_model.NameColWidth);
    grid()->setNameCol(0);
    grid()->setFixedCols(2);
    grid()->setFixedRows(1);
    grid()->setCell(0, 0, tr("Pair:"));
    grid()->setCell(1, 0, tr("Total"));
    // At round 0 this loop and the one inside each row do nothing.
    for (int r = 1; r <= round; ++r) {
        grid()->setCell(r + 1, 0, tr("Rd %1").arg(number(r)));
    }
    if (adjusted) {
        grid()->setCell(adjustmentCol, 0, tr("Adj."));
    }
    for (int i = 1; i <= m_model.NPairs; ++i) {
        // SortedPairs counts from 1 and gives an index into PairList, so row i holds the pair in
        // place i, not pair number i.
        const Pair& pair = m_model.PairList[m_model.SortedPairs[i]];
        grid()->setCell(0, i, standingName(pair, round));
        grid()->setCell(1, i, number(VPsToDate(pair, round), m_model.Scale));
        for (int r = 1; r <= round; ++r) {
            grid()->setCell(r + 1, i, number(AdjustedRoundVPs(pair, r), m_model.Scale));
            if (const VPAdjustment* adjustment = AdjustmentIn(pair, r)) {
                grid()->setCellTip(r + 1, i, adjustmentTip(*adjustment, m_model.Scale));
            }
        }
        const VP adjustments = AdjustmentsToDate(pair, round);
        // Adjustments that cancel out, such as +2 in one round and -2 in another, get no figure
        // here, though the tips on those rounds still tell of them.
        if (adjusted && adjustments != VP{}) {
            grid()->setCell(adjustmentCol, i, number(adjustments, m_model.Scale));
        }
    }
}

} // namespace quorvane::ui
