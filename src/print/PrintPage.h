#pragma once

#include "print/GridSnapshot.h"
#include "print/PrintGrid.h"
#include "print/PrintSurface.h"

#include <QString>
#include <functional>
#include <vector>

namespace quorvane::print {

// What every sheet of a printout carries above the grid.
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

// The name the printout goes under in a print queue and as a PDF's title: the title, then the
// event's name when it has one ("IMP Results For Round 8 - Club Swiss"), so that queues and
// PDF printers keep one file per print.
QString documentNameOf(const PageHeader& header);

// Begins the document under the header's document name, runs body to print it, and ends the
// document. Throws PrintError when the document cannot begin; nothing is printed then. A
// failure part-way ends the document, so that the printer is free again, and passes on.
void printDocument(PrintSurface& surface, const PageHeader& header,
                   const std::function<void()>& body);

// Begins the document under the header's document name, prints the grid (margins 50 and 50,
// column gap 70) with the header at the top of every sheet, ends the document. Throws PrintError
// when the document cannot begin; nothing is printed then. A failure part-way ends the document, so
// that the printer is free again, and passes on.
void printPage(PrintSurface& surface, const PageHeader& header, const GridSnapshot& grid,
               const std::vector<TAlignment>& alignments);

} // namespace quorvane::print
