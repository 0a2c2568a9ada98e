#pragma once

#include "print/GridSnapshot.h"
#include "print/PrintGrid.h"
#include "print/PrintSurface.h"

#include <QString>
#include <vector>

namespace quorvane::print {

// What the first sheet of every printout carries above the grid.
struct PageHeader {
    PrintFont titleFont;
    QString title;
    PrintFont eventFont;
    QString eventName;
    QString eventDate;
};

// Draws the title at (50, 50) and the event's name and date above one another at the top
// right, the longer of the two ending at the right edge; leaves the pen 80 units below the
// title, where the grid begins.
void HeaderPrint(PrintSurface& surface, const PageHeader& header);

// Begins the document, prints the header and the grid (margins 50 and 50, column gap 70), ends
// the document. Throws PrintError when the document cannot begin; nothing is printed then. A
// failure part-way ends the document, so that the printer is free again, and passes on.
void printPage(PrintSurface& surface, const PageHeader& header, const GridSnapshot& grid,
               const std::vector<TAlignment>& alignments);

} // namespace quorvane::print
