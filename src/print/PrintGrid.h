#pragma once

#include "print/GridSnapshot.h"
#include "print/PrintSurface.h"

#include <functional>
#include <vector>

namespace quorvane::print {

// How a column's texts are placed in it; the values are those of the window's alignment type.
enum TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// Draws what every sheet carries above the grid and leaves the pen where the rows begin.
using SheetHead = std::function<void()>;

// Prints the grid's texts on a surface whose document is already open. Columns that do not fit
// across the page go to further sheets (panels), rows that do not fit down it to further bands.
// No column is printed wider than a third of the page, and before a grid is split into panels
// its widest columns give way, down to a sixth of the page, as far as it takes to fit on one;
// a text wider than its column is shortened with an ellipsis. On a printer the panels of a
// band are printed right to left, as a face-up stack reads; into a file for the screen, panel 1
// first. Every sheet stands alone: it begins with the sheet head, when there is one, and the
// grid's fixed rows, its fixed columns stand at the left of every panel, and it ends with a
// footer line "Page <band> of <bands>", followed by ", panel <panel> of <panels>" when there
// are panels, in a strip below its last row; the grid's key, when it has one, stands on a line
// of that strip above it, from the left margin, shortened to the page's width. Every row has a rule
// along its top; the first row under the fixed rows has a second one 10 units lower and stands
// below both. Each sheet's rows begin at the pen's y after the sheet head, or at TopMargin when
// that is lower down; without a head the first sheet starts at the pen's y as the caller left it,
// and the later ones at TopMargin. Entry c of Alignments places column c; a column without an entry
// is left-justified. A grid without rows or columns prints nothing but the sheet head. The
// surface's font and colour are as the caller left them when this returns; the last sheet is
// still open.
void PrintGrid(PrintSurface& APrinter, const GridSnapshot& Grid,
               const std::vector<TAlignment>& Alignments, int LeftMargin, int TopMargin,
               int ColumnGap, const SheetHead& sheetHead = {});

} // namespace quorvane::print
