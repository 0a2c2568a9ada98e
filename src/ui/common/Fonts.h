#pragma once

#include <QFont>

namespace quorvane::ui {

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

// The window's font, "MS Sans Serif", at a character height in pixels. That face is absent on
// Linux, so the nearest sans-serif face stands in at the same pixel height and the layout keeps
// its proportions.
QFont sansFont(int pixelHeight, int styles = Regular);

// The same at a size in points, taken at 96 dots per inch as the layout was drawn.
QFont sansFontPoints(int points, int styles = Regular);

} // namespace quorvane::ui
