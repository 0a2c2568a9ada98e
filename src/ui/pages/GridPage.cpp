#include "ui/pages/GridPage.h"

#include "engine/Model.h"
#include "ui/common/Controls.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/PageWidgets.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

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
    grid->setSpreadsRoom(true);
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
    m_print = makeButton(this, layout.print, tr("&Print"), layout.printPlace);
}

void GridPage::fitToGrowth(const QSize& growth) {
    m_grid->resize((m_designedGrid.size() + growth).expandedTo(SmallestGrid));
    placeBesideGrid();
}

bool GridPage::storeTypedCell(int, int) {
    return false;
}

void GridPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeBesideGrid();
}

void GridPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeBesideGrid();
}

// The title stands left, over the grid; the event's name and date, the Print button and the
// page's other buttons stand right of the grid or over its right-hand half, and keep their
// place beside it as it grows. The event's name and date keep to the room between their place
// and the page's right edge, shortened when longer (a date spelt out in German is), since
// moved left they would lie over the grid. Any other control that would reach past the right
// edge moves left until it ends there, never further than the grid's middle. Only a page shown
// has the size it is seen at.
void GridPage::placeBesideGrid() {
    const int shift = m_grid->width() - m_designedGrid.width();
    const int middle = m_grid->geometry().center().x();
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == m_grid) {
            continue;
        }
        const QPoint designed = m_designedPlaces.value(control, control->pos());
        m_designedPlaces.insert(control, designed);
        if (designed.x() <= m_designedGrid.center().x()) {
            continue;
        }
        int x = designed.x() + shift;
        if (isVisible()) {
            fitEventLabel(control, width() - x);
            x = std::max(std::min(x, width() - control->width()), middle);
        }
        control->move(x, designed.y());
    }
}

void GridPage::fitEventLabel(QWidget* control, int room) {
    const auto whole = m_eventTexts.constFind(control);
    if (whole != m_eventTexts.constEnd()) {
        setTextWithin(static_cast<QLabel*>(control), *whole, room);
    }
}

void GridPage::showHeading(const QString& title, const EventModel& model) {
    setFittedText(m_title, title);
    m_eventTexts.insert(m_eventName, text(model.EventNameStr));
    m_eventTexts.insert(m_eventDate, text(model.EventDateStr));
    setFittedText(m_eventName, m_eventTexts.value(m_eventName));
    setFittedText(m_eventDate, m_eventTexts.value(m_eventDate));
    placeBesideGrid();
}

} // namespace quorvane::ui
