/*
 * Holds a grid's texts in one vector, row after row, each empty until setCell fills it.
 */
#include "print/GridSnapshot.h"

#include <cstddef>

namespace quorvane::print {

GridSnapshot::GridSnapshot(int colCount, int rowCount, int fixedRows, PrintFont font)
    : m_colCount(colCount), m_rowCount(rowCount), m_fixedRows(fixedRows), m_font(std::move(font)),
      m_cells(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount)) {}

// With 5 columns, column 2 of row 3 is at 3 * 5 + 2 = 17. Both must lie within the constructor's
// counts.
std::size_t GridSnapshot::index(int c, int r) const {
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(m_colCount) +
           static_cast<std::size_t>(c);
}

const QString& GridSnapshot::cell(int c, int r) const {
    return m_cells[index(c, r)];
}

void GridSnapshot::setCell(int c, int r, const QString& text) {
    m_cells[index(c, r)] = text;
}

} // namespace quorvane::print
