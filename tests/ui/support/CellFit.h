#pragma once

#include "ui/grid/StringGrid.h"

#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>

namespace quorvane::test {

// The width cell (c, r) needs to show its text whole, as the grid's own item delegate measures
// it, with the grid line beside it.
inline int widthNeeded(const ui::StringGrid* grid, int c, int r) {
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.font = grid->font();
    option.widget = grid;
    const QSize needed = grid->itemDelegate()->sizeHint(option, grid->model()->index(r, c));
    return needed.width() + (grid->showGrid() ? 1 : 0);
}

// The cell's text shows whole, not cut short with an ellipsis.
inline bool showsWhole(const ui::StringGrid* grid, int c, int r) {
    return widthNeeded(grid, c, r) <= grid->shownColWidth(c);
}

} // namespace quorvane::test
