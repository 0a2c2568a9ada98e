#include "ui/pages/PairNamesPage.h"

#include "engine/Model.h"
#include "ui/common/Fonts.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/PageWidgets.h"

namespace quorvane::ui {

namespace {

// The title never changes; it shows from the start, before the page is first filled.
QString pageTitle() {
    return PairNamesPage::tr("Participants in the Event");
}

} // namespace

PairNamesPage::PairNamesPage(EventModel& model, QWidget* parent)
    : GridPage(QStringLiteral("PairNames"), tr("Pair Names"),
               {.title = QStringLiteral("NamePageTitle"),
                .titleAt = {104, 16},
                .titleFont = sansFontPoints(18),
                .eventName = QStringLiteral("PNEventName"),
                .eventNameAt = {551, 8},
                .eventDate = QStringLiteral("PNEventDate"),
                .eventDateAt = {551, 32},
                .eventFont = sansFontPoints(10),
                .grid = QStringLiteral("PairNameGrid"),
                .gridPlace = {88, 56, 417, 425},
                .gridFont = sansFontPoints(12),
                .print = QStringLiteral("NameListPrint"),
                .printPlace = {528, 112, 121, 41}},
               parent),
      m_model(model) {
    grid()->setDefaultRowHeight(20);
    grid()->setEditable(true);
    showHeading(pageTitle(), m_model);
}

void PairNamesPage::PairNamesEnter() {
    showHeading(pageTitle(), m_model);

    // Before any setup NPairs is 0, and the grid shows its row of headings alone.
    grid()->setSize(2, m_model.NPairs + 1);
    grid()->setColWidth(0, 40);
    grid()->setColWidth(1, m_model.NameColWidth);
    grid()->setNameCol(1);
    grid()->setFixedCols(1);
    grid()->setFixedRows(1);
    grid()->setCell(0, 0, tr("Pair"));
    grid()->setCell(1, 0, tr("Names"));
    for (int p = 1; p <= m_model.NPairs; ++p) {
        grid()->setCell(0, p, number(p));
        grid()->setCell(1, p, text(m_model.PairList[p].Name));
    }
}

void PairNamesPage::PairNamesExit() {
    // Only rows the grid has: a grid not yet filled for this event must not blank the names.
    const int listed = std::min(m_model.NPairs, grid()->rowCount() - 1);
    for (int p = 1; p <= listed; ++p) {
        m_model.PairList[p].Name = grid()->cell(1, p).toStdString();
    }
}

bool PairNamesPage::storeTypedCell(int c, int r) {
    if (c != 1 || r < 1 || r > std::min(m_model.NPairs, grid()->rowCount() - 1)) {
        return false;
    }
    m_model.PairList[r].Name = grid()->cell(c, r).toStdString();
    return true;
}

} // namespace quorvane::ui
