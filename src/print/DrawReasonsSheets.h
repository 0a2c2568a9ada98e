#pragma once

// "Print the Draw with Reasons": the draw's tables one under another, each with its reasons
// under it, as a paragraph wrapped to the sheet.

#include "print/PrintPage.h"
#include "print/PrintSurface.h"

#include <QString>
#include <vector>

namespace quorvane::print {

struct ReasonedTable {
    QString seating; // the table and its pairs, as the page shows them
    QString reasons;
};

// Prints, on a surface whose document is already open and below the header on every sheet,
// what the draw was made by and then each table: its seating line and its reasons indented
// under it. A table goes whole to the next sheet when the rest of a sheet cannot hold it and a
// sheet can; the last sheet stays open.
void printReasonedTables(PrintSurface& surface, const PageHeader& header, const QString& drawnBy,
                         const std::vector<ReasonedTable>& tables);

} // namespace quorvane::print
