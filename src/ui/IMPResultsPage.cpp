#include "ui/IMPResultsPage.h"

#include "engine/Model.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/PageWidgets.h"
#include "ui/StringGrid.h"

#include <QLabel>
#include <QPushButton>

namespace quorvane::ui {

namespace {

// Row 0 holds the board numbers and row 1 the datums; pair p stands in row p + 1.
constexpr int BoardRow = 0;
constexpr int DatumRow = 1;

} // namespace

IMPResultsPage::IMPResultsPage(const EventModel& model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("IMPResults"));
    m_title =
        makeLabel(this, QStringLiteral("ImpPageTitle"), QString(), QRect(8, 0, 0, 0), sansFont(24));
    m_eventName = makeLabel(this, QStringLiteral("ImpEventName"), QString(), QRect(578, 0, 0, 0),
                            sansFont(13));
    m_eventDate = makeLabel(this, QStringLiteral("ImpEventDate"), QString(), QRect(580, 24, 0, 0),
                            sansFont(13));
    m_grid = makeGrid(this, QStringLiteral("IMPGrid"), QRect(6, 40, 611, 441), sansFont(13),
                      QStringLiteral("IMP Results"));
    m_grid->setDefaultColWidth(40);
    m_grid->setDefaultRowHeight(20);
    m_grid->setFixedRows(2);
    m_grid->setFixedCols(0);
    m_grid->setEditable(false);
    m_print = makeButton(this, QStringLiteral("ImpsPrintButton"), QStringLiteral("Print"),
                         QRect(624, 72, 59, 33));
    m_print->setFont(sansFont(16));
}

void IMPResultsPage::IMPEnter() {
    const int round = m_model.CurrentRound;
    const int boards = m_model.NBdsPerRound;
    const RoundRec& r = m_model.RoundList[round];
    setFittedText(m_title, QStringLiteral("IMP Results For Round ") + number(round));
    setFittedText(m_eventName, text(m_model.EventNameStr));
    setFittedText(m_eventDate, text(m_model.EventDateStr));

    m_grid->setSize(boards + 3, m_model.NPairs + 2);
    m_grid->setColWidth(0, m_model.NameColWidth);
    m_grid->setColWidth(boards + 1, 80);
    m_grid->setCell(0, BoardRow, QStringLiteral("Board:"));
    m_grid->setCell(0, DatumRow, QStringLiteral("Datum:"));
    for (int b = 1; b <= boards; ++b) {
        m_grid->setCell(b, BoardRow, number(r.FirstBoard + b - 1));
        m_grid->setCell(b, DatumRow, number(r.Datum[b]));
    }
    for (int t = 1; t <= m_model.NTables; ++t) {
        showSide(r.NSPair[t], t, 1);
        showSide(r.EWPair[t], t, -1);
    }
    m_grid->setCell(boards + 1, DatumRow, QStringLiteral("Total IMPs"));
    m_grid->setCell(boards + 2, DatumRow, QStringLiteral("VPs"));
    for (int p = 1; p <= m_model.NPairs; ++p) {
        const Pair& pair = m_model.PairList[p];
        m_grid->setCell(boards + 1, p + 1, number(pair.RoundIMPs[round]));
        m_grid->setCell(boards + 2, p + 1, number(pair.RoundVPs[round]));
    }
}

// A side's row shows its name and its IMPs, North-South's figures with the sign of the side.
// The phantom and a typed pair above the event's count have no row: the phantom's would be the
// datum row, and the other lies outside the grid, so such a side shows nowhere.
void IMPResultsPage::showSide(int pair, int t, int sign) {
    if (pair < 1 || pair > m_model.NPairs) {
        return;
    }
    const RoundRec& r = m_model.RoundList[m_model.CurrentRound];
    m_grid->setCell(0, pair + 1, text(m_model.PairList[pair].Name));
    for (int b = 1; b <= m_model.NBdsPerRound; ++b) {
        m_grid->setCell(b, pair + 1, number(sign * r.NSImps[t][b]));
    }
}

} // namespace quorvane::ui
