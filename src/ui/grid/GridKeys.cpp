#include "ui/grid/GridKeys.h"

#include "ui/grid/StringGrid.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>

namespace quorvane::ui {

namespace {

void moveDown(StringGrid& grid) {
    const QModelIndex current = grid.currentIndex();
    if (current.isValid() && current.row() + 1 < grid.rowCount()) {
        grid.setCurrentIndex(current.siblingAtRow(current.row() + 1));
    }
}

bool isReturn(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Return on a cell not being typed. While one is, the editor has the focus and the delegate
// reports the commit; the key may still come up to the grid from the editor, and is left alone.
class ReturnFilter : public QObject {
public:
    explicit ReturnFilter(StringGrid& grid) : QObject(&grid), m_grid(grid) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_grid && isReturn(event) && m_grid.hasFocus()) {
            moveDown(m_grid);
            return true;
        }
        return false;
    }

private:
    StringGrid& m_grid;
};

} // namespace

void moveDownOnReturn(StringGrid& grid) {
    grid.installEventFilter(new ReturnFilter(grid));
    QObject::connect(grid.itemDelegate(), &QAbstractItemDelegate::closeEditor, &grid,
                     [&grid](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                         if (hint == QAbstractItemDelegate::SubmitModelCache) {
                             moveDown(grid);
                         }
                     });
}

} // namespace quorvane::ui
