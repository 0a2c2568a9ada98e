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

// A grid this small still shows a few rows and columns and its scroll bars.
constexpr QSize SmallestGrid(160, 120);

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
    m_designedGrid = layout.gridPlace;
    m_print = makeButton(this, layout.print, QStringLiteral("Print"), layout.printPlace);
}

// The title stands left, over the grid; the event's name and date, the Print button and the
// page's other buttons stand right of the grid or over its right-hand half, and keep their
// place beside it as it grows.
void GridPage::fitToGrowth(const QSize& growth) {
    const QSize size = (m_designedGrid.size() + growth).expandedTo(SmallestGrid);
    m_grid->resize(size);
    const int shift = size.width() - m_designedGrid.width();
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == m_grid) {
            continue;
        }
        const QPoint designed = m_designedPlaces.value(control, control->pos());
        m_designedPlaces.insert(control, designed);
        if (designed.x() > m_designedGrid.center().x()) {
            control->move(designed + QPoint(shift, 0));
        }
    }
}

void GridPage::showHeading(const QString& title, const EventModel& model) {
    setFittedText(m_title, title);
    setFittedText(m_eventName, text(model.EventNameStr));
    setFittedText(m_eventDate, text(model.EventDateStr));
}

} // namespace quorvane::ui
