#pragma once

#include "print/GridSnapshot.h"
#include "print/PrintSurface.h"

#include <vector>

namespace quorvane::print {

// How a column's texts are placed in it; the values are those of the window's alignment type.
enum TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// Prints the grid's texts on a surface whose document is already open. Columns that do not fit
// across the page go to further pages (panels), rows that do not fit down it to further bands;
// panels are printed right to left, and every page but the last carries the label "Page <band>,
// panel <panel>" and is followed by a new page. The first band starts at the pen's y, or at
// TopMargin when that is lower down. Entry c of Alignments places column c; a column without an
// entry is left-justified. A grid without rows or columns prints nothing. The surface's font and
// colour are as the caller left them when this returns; the last page is still open.
void PrintGrid(PrintSurface& APrinter, const GridSnapshot& Grid,
               const std::vector<TAlignment>& Alignments, int LeftMargin, int TopMargin,
               int ColumnGap);

} // namespace quorvane::print
