#pragma once

#include "print/PrintDestination.h"
#include "print/PrintGrid.h"
#include "print/PrintPage.h"

#include <QFont>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QWidget;

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class DrawPage;
class IMPResultsPage;
class PairNamesPage;
class Prompts;
class RawScoresPage;
class StandingsPage;
class StringGrid;

// Where the Print buttons print: the system's printer, or in tests a recording surface or a
// PDF in a state of the test's choosing. Asked afresh for every print, so a printer installed
// or chosen as the default while the program runs is the one used. May throw PrintError when
// there is no printer.
using PrinterSource = std::function<print::PrintDestination()>;

// One alignment per column of a grid of colCount columns: the given ones for the first
// columns, others for every column after them.
std::vector<print::TAlignment> columnAlignments(int colCount,
                                                const std::vector<print::TAlignment>& leading,
                                                print::TAlignment others);

// What a page prints: its grid as it stands under a header of the title label's caption and
// font and the event's name and date in eventFont, on every sheet. `what` names the printout
// in the messages ("the draw").
struct PrintJob {
    const StringGrid& grid;
    const QLabel& title;
    QFont eventFont;
    std::vector<print::TAlignment> alignments;
    QString what;
    // At least this many columns stand at the left of every panel on paper, beyond those the
    // grid itself fixes: a page may let a column scroll on screen that paper must repeat.
    int fixedColsOnPaper = 0;
    // The line under the grid that explains its marks; none when empty.
    QString key = {};
    // Prints the body of a printout that is not the grid alone, under the header on every
    // sheet, on a surface whose document is open; empty for the grid.
    std::function<void(print::PrintSurface&, const print::PageHeader&)> layout = {};
};

// The printouts of the five pages with a grid; every page prints the event's name and date
// in eventFont, the font of the IMP Results page's event-name label.
PrintJob printJobOf(const PairNamesPage& page, const QFont& eventFont);
PrintJob printJobOf(const DrawPage& page, const QFont& eventFont);
PrintJob printJobOf(const RawScoresPage& page, const QFont& eventFont);
PrintJob printJobOf(const IMPResultsPage& page, const QFont& eventFont);
PrintJob printJobOf(const StandingsPage& page, const QFont& eventFont);
// "Print the Draw with Reasons": the Draw page's tables as it shows them, each with its reasons
// under it, in the grid's font.
PrintJob reasonsPrintJobOf(const DrawPage& page, const EventModel& model, const QFont& eventFont);

// How a printout went, in a sentence for the director.
struct PrintOutcome {
    bool succeeded = false;
    QString message;
};

// A whole printout drawn on a destination that is ready: its document begun, printed and
// ended there. Throws PrintError when the document cannot begin.
using Printout = std::function<void(print::PrintDestination&)>;

// Prints on the destination: nothing when it is a stopped printer or one that rejects jobs,
// which the message says; otherwise the message names what was printed and where ("Sent the
// draw to the printer Office."), or, on failure, what went wrong.
PrintOutcome printOutcomeOf(print::PrintDestination& destination, const QString& what,
                            const Printout& printout);

// The confirmation of a printout written as a PDF file ("Wrote the draw to the PDF file
// /media/usb/draw.pdf.").
QString pdfWrittenMessage(const QString& what, const QString& path);

// Prints the job on the destination: nothing when it is a stopped printer or one that rejects
// jobs, which the message says; otherwise the message names where the printout went ("Sent the
// draw to the printer Office."), or, on failure, what went wrong.
PrintOutcome printJobOn(print::PrintDestination& destination, const EventModel& model,
                        const PrintJob& job);

// "PDF of this page": writes the job's printout, laid out exactly as printed, into the PDF
// file at path; no printer is needed.
PrintOutcome printJobToPdf(const PrintJob& job, const EventModel& model, const QString& path);

// A Print button: prints the job on the printer the source gives, without a dialog, and shows
// the outcome as a message or, when nothing or not all was printed, as an error.
void printGridPage(const PrinterSource& printer, Prompts& prompts, const EventModel& model,
                   const PrintJob& job);

// Prints on the printer the source gives, without a dialog, and shows the outcome as a
// message or, when nothing or not all was printed, as an error.
void printOnPrinter(const PrinterSource& printer, Prompts& prompts, const QString& what,
                    const Printout& printout);

// File, Print...: the director chooses the printer and its settings, then the job prints there
// and the outcome is shown. Cancelling prints nothing and says nothing.
void printWithDialog(QWidget* parent, Prompts& prompts, const EventModel& model,
                     const PrintJob& job);

// File, Print Preview...: the job's sheets as they would print; printing from the preview
// goes to the printer chosen there, and its outcome is shown.
void previewPrintJob(QWidget* parent, Prompts& prompts, const EventModel& model,
                     const PrintJob& job);

} // namespace quorvane::ui
