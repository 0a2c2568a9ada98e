#pragma once

#include "print/PrintSurface.h"

#include <memory>

namespace quorvane::print {

// The system's current printer, at its own resolution, as a print surface: the default printer,
// or the first one installed when none is the default. Throws PrintError when the system has no
// printer at all; Qt would otherwise fall back to a PDF without a file name and print nothing.
std::unique_ptr<PrintSurface> systemPrinter();

} // namespace quorvane::print
