#pragma once

#include "print/PrintSurface.h"

#include <QString>
#include <cstddef>
#include <vector>

namespace quorvane::print {

// The texts of a string grid as they stand when printing starts, with its font. Its fixed rows
// head every band of a printout and its fixed columns (names, table and pair numbers, row
// labels) stand at the left of every panel.
class GridSnapshot {
public:
    GridSnapshot(int colCount, int rowCount, int fixedRows, PrintFont font);

    int colCount() const { return m_colCount; }
    int rowCount() const { return m_rowCount; }
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int n) { m_fixedCols = n; }
    const PrintFont& font() const { return m_font; }

    const QString& cell(int c, int r) const;
    void setCell(int c, int r, const QString& text);

    // A line that explains the grid's marks, printed under the rows of every sheet; none when
    // empty.
    const QString& key() const { return m_key; }
    void setKey(const QString& key) { m_key = key; }

private:
    std::size_t index(int c, int r) const;

    int m_colCount;
    int m_rowCount;
    int m_fixedRows;
    int m_fixedCols = 0;
    PrintFont m_font;
    std::vector<QString> m_cells;
    QString m_key;
};

} // namespace quorvane::print
