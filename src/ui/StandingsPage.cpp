/*
 * Fills a table of Victory Points that cannot be edited, one row per pair under a row of headings.
 * StandingsEnter rebuilds it from the model: it has the pairs sorted for the current round, then
 * follows SortedPairs to decide which pair goes in which row. The title, the sort, the totals and
 * the round columns all use the same reading of CurrentRound, so they agree with each other.
 */
#include "ui/StandingsPage.h"

#include "engine/Draw.h"
#include "engine/Model.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/PageWidgets.h"
#include "ui/StringGrid.h"

#include <QLabel>
#include <QPushButton>

namespace quorvane::ui {

StandingsPage::StandingsPage(EventModel& model, QWidget* parent) : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("Standings"));
    m_title = makeLabel(this, QStringLiteral("StandingsPageTitle"), QString(), QRect(33, 0, 0, 0),
                        sansFont(24));
    m_eventName = makeLabel(this, QStringLiteral("StandingsEventName"), QString(),
                            QRect(560, 16, 0, 0), sansFont(13));
    m_eventDate = makeLabel(this, QStringLiteral("StandingsEventDate"), QString(),
                            QRect(560, 40, 0, 0), sansFont(13));
    m_grid = makeGrid(this, QStringLiteral("VPGrid"), QRect(0, 32, 561, 473), sansFont(16),
                      QStringLiteral("Standings"));
    m_grid->setDefaultColWidth(40);
    m_grid->setDefaultRowHeight(21);
    m_grid->setEditable(false);
    m_print = makeButton(this, QStringLiteral("StandingsPrintButton"), QStringLiteral("Print"),
                         QRect(560, 72, 121, 41));
}

void StandingsPage::StandingsEnter() {
    const int round = m_model.CurrentRound;
    setFittedText(m_title, QStringLiteral("Victory Points After Round ") + number(round));
    setFittedText(m_eventName, text(m_model.EventNameStr));
    setFittedText(m_eventDate, text(m_model.EventDateStr));
    // Must come before the rows are filled, since they take their order from SortedPairs.
    SortByPlace(m_model, round);

    // Name and total take two columns and each round one more: after round 3 there are 5, and
    // round r stands in column r + 1, so round 3 fills column 4, the last.
    m_grid->setSize(round + 2, m_model.NPairs + 1);
    m_grid->setColWidth(0, m_model.NameColWidth);
    m_grid->setFixedCols(2);
    m_grid->setFixedRows(1);
    m_grid->setCell(0, 0, QStringLiteral("Pair:"));
    m_grid->setCell(1, 0, QStringLiteral("Total"));
    for (int r = 1; r <= round; ++r) {
        m_grid->setCell(r + 1, 0, QStringLiteral("Rd ") + number(r));
    }
    for (int i = 1; i <= m_model.NPairs; ++i) {
        // SortedPairs holds pair numbers by place, counted from 1: if SortedPairs[1] is 7, pair 7
        // fills row 1.
        const Pair& pair = m_model.PairList[m_model.SortedPairs[i]];
        m_grid->setCell(0, i, text(pair.Name));
        m_grid->setCell(1, i, number(VPsToDate(pair, round)));
        for (int r = 1; r <= round; ++r) {
            m_grid->setCell(r + 1, i, number(pair.RoundVPs[r]));
        }
    }
}

} // namespace quorvane::ui
