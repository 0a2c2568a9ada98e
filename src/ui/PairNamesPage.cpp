/*
 * Copies the pair names from the model into an editable grid and back again. PairNamesEnter sizes
 * and fills the grid, and PairNamesExit later reads the names column into PairList, so an exit is
 * only useful after an entry for the same event. In both directions grid row p stands for pair p,
 * with row 0 kept for the headings.
 */
#include "ui/PairNamesPage.h"

#include "engine/Model.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/StringGrid.h"

#include <QLabel>
#include <QPushButton>

namespace quorvane::ui {

namespace {

void showText(QLabel* label, const std::string& text) {
    // Setting the text alone leaves the label's size as it was, so it is refitted afterwards.
    label->setText(QString::fromStdString(text));
    label->adjustSize();
}

} // namespace

PairNamesPage::PairNamesPage(EventModel& model, QWidget* parent) : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("PairNames"));
    m_title = makeLabel(this, QStringLiteral("NamePageTitle"),
                        QStringLiteral("Participants in the Event"), QRect(104, 16, 0, 0),
                        sansFontPoints(18));
    m_eventName = makeLabel(this, QStringLiteral("PNEventName"), QString(), QRect(551, 8, 0, 0),
                            sansFontPoints(10));
    m_eventDate = makeLabel(this, QStringLiteral("PNEventDate"), QString(), QRect(551, 32, 0, 0),
                            sansFontPoints(10));

    m_grid = new StringGrid(this);
    m_grid->setObjectName(QStringLiteral("PairNameGrid"));
    m_grid->setAccessibleName(QStringLiteral("Pair Names"));
    m_grid->setGeometry(88, 56, 417, 425);
    m_grid->setFont(sansFontPoints(12));
    m_grid->setDefaultRowHeight(20);
    m_grid->setEditable(true);

    m_print = makeButton(this, QStringLiteral("NameListPrint"), QStringLiteral("Print"),
                         QRect(528, 112, 121, 41));
}

void PairNamesPage::PairNamesEnter() {
    showText(m_eventName, m_model.EventNameStr);
    showText(m_eventDate, m_model.EventDateStr);

    // Before any setup NPairs is 0, and the grid shows its row of headings alone.
    m_grid->setSize(2, m_model.NPairs + 1);
    m_grid->setColWidth(0, 40);
    m_grid->setColWidth(1, m_model.NameColWidth);
    // Column 0 holds the pair numbers and row 0 the headings; neither is read back.
    m_grid->setFixedCols(1);
    m_grid->setFixedRows(1);
    m_grid->setCell(0, 0, QStringLiteral("Pair"));
    m_grid->setCell(1, 0, QStringLiteral("Names"));
    for (int p = 1; p <= m_model.NPairs; ++p) {
        m_grid->setCell(0, p, QString::number(p));
        m_grid->setCell(1, p, QString::fromStdString(m_model.PairList[p].Name));
    }
}

void PairNamesPage::PairNamesExit() {
    // Only rows the grid has: a grid not yet filled for this event must not blank the names.
    const int listed = std::min(m_model.NPairs, m_grid->rowCount() - 1);
    // If NPairs has grown to 10 while the grid still has 7 rows, listed is 6 and pairs 7 to 10
    // keep their names. A grid without rows gives -1, and the loop does not run.
    for (int p = 1; p <= listed; ++p) {
        m_model.PairList[p].Name = m_grid->cell(1, p).toStdString();
    }
}

} // namespace quorvane::ui
