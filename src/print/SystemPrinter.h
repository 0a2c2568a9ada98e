#pragma once

#include "print/PrintDestination.h"
#include "print/PrintSurface.h"

#include <QPageSize>
#include <QString>
#include <memory>

class QPrinter;
class QPrinterInfo;

namespace quorvane::print {

// The system's current printer as a destination: the default printer, or the first one
// installed when none is the default, on its own default paper, with its name and its state.
// Throws PrintError when the system has no printer at all; Qt would otherwise fall back to a
// PDF without a file name and print nothing.
PrintDestination systemPrinter();

// A PDF file at path as a print surface, usable where no printer is installed: the same
// layout and the same drawing as a printout, on the default printer's paper, or on A4 when
// there is no printer or it names no paper. The file is written when the document ends;
// beginDoc() fails when it cannot be created. This is how "PDF of this page" is made.
std::unique_ptr<PrintSurface> pdfPrinter(const QString& path);
// The same on the given paper.
std::unique_ptr<PrintSurface> pdfPrinter(const QString& path, const QPageSize& paper);

// The printer the print dialog and the print preview start from: the system's current
// printer on its default paper, or a PDF writer when there is no printer.
std::unique_ptr<QPrinter> printerForDialogs();

// The destination a print dialog or preview has set a printer up for: its PDF file, or the
// named printer in the state the print system reports. The surface draws on that printer,
// which must outlive it.
PrintDestination destinationOf(QPrinter& printer);

// The paper a printer takes when nobody chooses: its default paper, or A4 when the printer is
// missing (null) or names none.
QPageSize paperOf(const QPrinterInfo& printer);

// The state the print system reports for the named printer; Ready when it cannot tell, so
// that the printer itself has the last word.
DestinationState destinationState(const QString& printerName);

} // namespace quorvane::print
