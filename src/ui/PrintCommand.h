#pragma once

#include "print/PrintGrid.h"
#include "print/PrintSurface.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QFont;
class QLabel;

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class Prompts;
class StringGrid;

// Where the print commands print: the system's printer, or in tests a recording surface or a
// PDF. Asked afresh for every print, so a printer installed or chosen as the default while the
// program runs is the one used.
using PrinterSource = std::function<std::unique_ptr<print::PrintSurface>()>;

// One alignment per column of a grid of colCount columns: the given ones for the first
// columns, others for every column after them.
std::vector<print::TAlignment> columnAlignments(int colCount,
                                                const std::vector<print::TAlignment>& leading,
                                                print::TAlignment others);

// What a page's print command prints and says.
struct PrintJob {
    const StringGrid& grid;
    const QLabel& title;
    std::vector<print::TAlignment> alignments;
    QString confirmation;
};

// Prints the grid as it stands under a header of the title label's caption and font and the
// event's name and date in eventFont, then shows the confirmation. A printer that is missing
// or fails is reported as an error, and no confirmation is shown.
void printGridPage(const PrinterSource& printer, Prompts& prompts, const EventModel& model,
                   const QFont& eventFont, const PrintJob& job);

} // namespace quorvane::ui
