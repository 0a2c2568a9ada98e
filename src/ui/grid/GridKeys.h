#pragma once

namespace quorvane::ui {

class StringGrid;

// Return in a grid keeps the cell (typed or not) and goes to the cell below, so a column of
// scores is typed as on a travelling score sheet; Tab still goes along the row.
void moveDownOnReturn(StringGrid& grid);

} // namespace quorvane::ui
