/*
 * Turns a stored extent into the size hint from which the table view's layout takes the band's
 * depth.
 */
#include "ui/grid/BandHeader.h"

namespace quorvane::ui {

BandHeader::BandHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSize(0, 0);
}

// StringGrid calls this before QTableView::updateGeometries, which reads the new hint.
void BandHeader::setExtent(int pixels) {
    m_extent = pixels;
    updateGeometry();
}

QSize BandHeader::sizeHint() const {
    // An extent of 40 gives (0, 40) for a horizontal band, (40, 0) for a vertical one.
    return orientation() == Qt::Horizontal ? QSize(0, m_extent) : QSize(m_extent, 0);
}

void BandHeader::paintEvent(QPaintEvent*) {}

} // namespace quorvane::ui
