#pragma once

#include "print/PrintSurface.h"

#include <QString>
#include <memory>

namespace quorvane::print {

// Whether a printer takes a printout now. A stopped printer holds its jobs until it is started
// again; one that rejects jobs takes none. Neither would give the director a printout.
enum class DestinationState { Ready, Stopped, Rejecting };

// Where a printout goes, as the director is told of it, and the surface that draws it.
struct PrintDestination {
    enum Kind { Printer, PdfFile };

    Kind kind = Printer;
    // The printer's name, or the PDF file's path.
    QString name;
    DestinationState state = DestinationState::Ready;
    std::unique_ptr<PrintSurface> surface;
};

} // namespace quorvane::print
