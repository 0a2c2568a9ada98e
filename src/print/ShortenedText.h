#pragma once

#include "print/PrintSurface.h"

#include <QString>

namespace quorvane::print {

// The text as it fits in width on the surface in its current font: the whole text when it
// fits, otherwise its longest beginning that fits with an ellipsis after it, cut only between
// characters as the reader sees them (an accent stays on its letter), or the ellipsis alone.
QString shortenedToWidth(const PrintSurface& surface, const QString& text, int width);

} // namespace quorvane::print
