#pragma once

#include "print/PrintSurface.h"

#include <QFont>

namespace quorvane::print {

// The window's font as the printer takes it: the face the screen really shows, the size in
// points (a pixel height taken at 96 dots per inch, as the window was laid out) and the style.
PrintFont printFontOf(const QFont& font);

// The Qt font that prints a PrintFont.
QFont qFontOf(const PrintFont& font);

} // namespace quorvane::print
