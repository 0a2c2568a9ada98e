#include "ui/GridPage.h"

#include "engine/Model.h"
#include "ui/Controls.h"
#include "ui/PageWidgets.h"
#include "ui/StringGrid.h"

#include <QLabel>
#include <QPushButton>

namespace quorvane::ui {

namespace {

// The grid's accessible name is the page's caption, so a screen reader or an automation tool
// finds "the Raw Scores grid" by role and name.
StringGrid* makeGrid(QWidget* page, const QString& name, const QRect& place, const QFont& font,
                     const QString& caption) {
    auto* grid = new StringGrid(page);
    grid->setObjectName(name);
    grid->setAccessibleName(caption);
    grid->setGeometry(place);
    grid->setFont(font);
    return grid;
}

QLabel* growingLabel(QWidget* page, const QString& name, const QPoint& at, const QFont& font) {
    return makeLabel(page, name, QString(), QRect(at, QSize()), font);
}

} // namespace

GridPage::GridPage(const QString& name, const QString& caption, const GridPageLayout& layout,
                   QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    m_title = growingLabel(this, layout.title, layout.titleAt, layout.titleFont);
    m_eventName = growingLabel(this, layout.eventName, layout.eventNameAt, layout.eventFont);
    m_eventDate = growingLabel(this, layout.eventDate, layout.eventDateAt, layout.eventFont);
    m_grid = makeGrid(this, layout.grid, layout.gridPlace, layout.gridFont, caption);
    m_print = makeButton(this, layout.print, QStringLiteral("Print"), layout.printPlace);
}

void GridPage::showHeading(const QString& title, const EventModel& model) {
    setFittedText(m_title, title);
    setFittedText(m_eventName, text(model.EventNameStr));
    setFittedText(m_eventDate, text(model.EventDateStr));
}

} // namespace quorvane::ui
