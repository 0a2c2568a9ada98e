/*
 * Turns a page's grid into a PrintJob and carries it to a printer, a PDF file or a preview. The
 * job builders settle alignments, name and any special layout; gridPrintout wraps a job as a
 * Printout, which printOutcomeOf runs on a PrintDestination, turning refusals and exceptions into
 * a PrintOutcome. The printer, dialog, preview and PDF routes differ in how they obtain the
 * destination and what they do with the outcome. A PrintJob refers to the page's own grid and
 * title label, so the page must stay alive until the printing is done.
 */
#include "ui/commands/PrintCommand.h"

#include "engine/Model.h"
#include "print/DrawReasonsSheets.h"
#include "print/PrintError.h"
#include "print/PrintPage.h"
#include "print/QtFonts.h"
#include "print/QtPrintSurface.h"
#include "print/SystemPrinter.h"
#include "ui/common/SystemPath.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/DrawPage.h"
#include "ui/pages/DrawReasons.h"
#include "ui/pages/IMPResultsPage.h"
#include "ui/pages/PageWidgets.h"
#include "ui/pages/PairNamesPage.h"
#include "ui/pages/RawScoresPage.h"
#include "ui/pages/StandingsPage.h"
#include "ui/prompts/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

namespace quorvane::ui {
namespace {

using print::DestinationState;
using print::PrintDestination;

PrintJob jobOf(const GridPage& page, const QFont& eventFont,
               const std::vector<print::TAlignment>& leading, print::TAlignment others,
               const QString& what) {
    return {*page.grid(), *page.titleLabel(), eventFont,
            columnAlignments(page.grid()->colCount(), leading, others), what};
}

// Caption, event name and date are read when the printout runs, whereas the event font was copied
// when the job was made.
print::PageHeader headerOf(const PrintJob& job, const EventModel& model) {
    return {print::printFontOf(job.title.font()), job.title.text(),
            print::printFontOf(job.eventFont), text(model.EventNameStr), text(model.EventDateStr)};
}

print::GridSnapshot snapshotOf(const PrintJob& job) {
    print::GridSnapshot snapshot = job.grid.snapshot();
    // The larger count wins: a grid fixing 0 columns with a job asking for 1 prints 1, while a
    // grid fixing 2 keeps its 2. The change is made on the snapshot, so the screen is unaffected.
    snapshot.setFixedCols(std::max(snapshot.fixedCols(), job.fixedColsOnPaper));
    snapshot.setKey(job.key);
    return snapshot;
}

// The job's grid, or its own layout, under its header on every sheet; the job and the model
// outlive the printout.
Printout gridPrintout(const EventModel& model, const PrintJob& job) {
    return [&model, &job](PrintDestination& ready) {
        const print::PageHeader header = headerOf(job, model);
        // A job with its own layout never reaches snapshotOf, so its alignments, key and
        // fixedColsOnPaper play no part.
        if (job.layout) {
            print::printDocument(*ready.surface, header,
                                 [&] { job.layout(*ready.surface, header); });
        } else {
            print::printPage(*ready.surface, header, snapshotOf(job), job.alignments);
        }
    };
}

// Meant for a destination that is not Ready: any state other than Stopped gets the text about not
// accepting jobs.
QString refusalOf(const PrintDestination& destination) {
    const QString text =
        destination.state == DestinationState::Stopped
            ? QCoreApplication::translate("quorvane::ui::PrintCommand",
                                          "The printer %1 is stopped, so nothing has been printed.")
            : QCoreApplication::translate(
                  "quorvane::ui::PrintCommand",
                  "The printer %1 is not accepting jobs, so nothing has been printed.");
    return text.arg(destination.name);
}

QString confirmationOf(const PrintDestination& destination, const QString& what) {
    if (destination.kind == PrintDestination::PdfFile) {
        return pdfWrittenMessage(what, destination.name);
    }
    return QCoreApplication::translate("quorvane::ui::PrintCommand", "Sent %1 to the printer %2.")
        .arg(what, destination.name);
}

QString unwritableOf(const QString& path) {
    return QCoreApplication::translate("quorvane::ui::PrintCommand",
                                       "The PDF file %1 could not be written.")
        .arg(path);
}

QString notBegunOf(const PrintDestination& destination, const print::PrintError& refused) {
    // For a PDF the destination's name is the file's path, so the message can name the file; a
    // printer's refusal passes on the PrintError's own text.
    if (destination.kind == PrintDestination::PdfFile) {
        return unwritableOf(destination.name);
    }
    return QString::fromUtf8(refused.what());
}

void show(Prompts& prompts, const PrintOutcome& outcome) {
    if (outcome.succeeded) {
        prompts.announce(outcome.message);
    } else {
        prompts.reportError(outcome.message);
    }
}

// Qt paints a print preview through a picture engine and a printout through a PDF or native
// one; the preview must draw even for a printer that would refuse the printout.
bool isPreview(QPrinter& printer) {
    const QPaintEngine* engine = printer.paintEngine();
    // A printer without an engine counts as no preview, so its state is then respected.
    return engine != nullptr && engine->type() == QPaintEngine::Picture;
}

// The file is replaced only once the whole printout is in it, so a printout that fails leaves
// an earlier file of that name whole.
bool replaceFile(const QString& written, const QString& path) {
    std::error_code failed;
    // The error_code form reports a failure as a value instead of throwing, which lets the caller
    // make an outcome of it.
    std::filesystem::rename(systemPath(written), systemPath(path), failed);
    return !failed;
}

} // namespace

QString pdfWrittenMessage(const QString& what, const QString& path) {
    return QCoreApplication::translate("quorvane::ui::PrintCommand", "Wrote %1 to the PDF file %2.")
        .arg(what, path);
}

std::vector<print::TAlignment> columnAlignments(int colCount,
                                                const std::vector<print::TAlignment>& leading,
                                                print::TAlignment others) {
    // A negative count is raised to 0 before the cast, which would otherwise turn -1 into an
    // enormous size.
    std::vector<print::TAlignment> alignments(static_cast<std::size_t>(std::max(colCount, 0)),
                                              others);
    // Surplus leading alignments are dropped: three given for 2 columns copy two, while three
    // given for 5 columns copy three and leave the last two at others.
    const std::size_t given = std::min(leading.size(), alignments.size());
    std::copy_n(leading.begin(), given, alignments.begin());
    return alignments;
}

// The printouts' names fill "Sent %1 to the printer %2." and "Wrote %1 to the PDF file %2.".
PrintJob printJobOf(const PairNamesPage& page, const QFont& eventFont) {
    return jobOf(page, eventFont, {print::taRightJustify}, print::taLeftJustify,
                 QCoreApplication::translate("quorvane::ui::PrintCommand", "the list of pairs"));
}

// The pair columns hold names or numbers, whichever view the page shows.
PrintJob printJobOf(const DrawPage& page, const QFont& eventFont) {
    const print::TAlignment pairs =
        page.drawShowsNames() ? print::taLeftJustify : print::taRightJustify;
    return jobOf(page, eventFont, {print::taRightJustify, pairs, pairs}, print::taLeftJustify,
                 QCoreApplication::translate("quorvane::ui::PrintCommand", "the draw"));
}

// Starts from the plain draw job, then replaces its name and supplies a layout. The table texts
// are collected here, so the layout reads neither the grid nor the model when it runs.
PrintJob reasonsPrintJobOf(const DrawPage& page, const EventModel& model, const QFont& eventFont) {
    PrintJob job = printJobOf(page, eventFont);
    job.what = QCoreApplication::translate("quorvane::ui::PrintCommand", "the draw with reasons");
    const QStringList reasons = drawReasonsOf(model, model.CurrentRound);
    std::vector<print::ReasonedTable> tables;
    const StringGrid& grid = *page.grid();
    // Row 0 is skipped, and reasons is indexed by the same t, its entry 0 being kept for drawnBy.
    // With 5 rows and 3 entries, rows 1 and 2 get their reasons and rows 3 and 4 an empty text.
    for (int t = 1; t < grid.rowCount(); ++t) {
        tables.push_back(
            {QCoreApplication::translate("quorvane::ui::PrintCommand", "Table %1: %2 - %3")
                 .arg(grid.cell(0, t), grid.cell(1, t), grid.cell(2, t)),
             t < reasons.size() ? reasons.at(t) : QString()});
    }
    const print::PrintFont body = print::printFontOf(grid.font());
    // Everything is captured by value because the layout runs after this function's locals are
    // gone.
    job.layout = [body, drawnBy = reasons.front(), tables](print::PrintSurface& surface,
                                                           const print::PageHeader& header) {
        surface.setFont(body);
        print::printReasonedTables(surface, header, drawnBy, tables);
    };
    return job;
}

PrintJob printJobOf(const RawScoresPage& page, const QFont& eventFont) {
    return jobOf(
        page, eventFont, {}, print::taRightJustify,
        QCoreApplication::translate("quorvane::ui::PrintCommand", "the table of raw scores"));
}

// The names and the "Board:" and "Datum:" labels scroll away on screen, where the director
// reads one round's boards beside them; on paper a sheet without them names nobody.
PrintJob printJobOf(const IMPResultsPage& page, const QFont& eventFont) {
    PrintJob job =
        jobOf(page, eventFont, {print::taLeftJustify}, print::taRightJustify,
              QCoreApplication::translate("quorvane::ui::PrintCommand", "the IMP table"));
    job.fixedColsOnPaper = 1;
    // The key is fixed when the job is made, but the grid's cells are read only when the printout
    // runs, so a job should be printed before the page changes.
    job.key = page.printedKey();
    return job;
}

PrintJob printJobOf(const StandingsPage& page, const QFont& eventFont) {
    return jobOf(
        page, eventFont, {print::taLeftJustify}, print::taRightJustify,
        QCoreApplication::translate("quorvane::ui::PrintCommand", "the Victory point table"));
}

PrintOutcome printOutcomeOf(PrintDestination& destination, const QString& what,
                            const Printout& printout) {
    // Returning here means the printout is never called, so no document is begun on a printer that
    // would refuse it.
    if (destination.state != DestinationState::Ready) {
        return {false, refusalOf(destination)};
    }
    // A PrintError means the document never began, so its message says nothing of half-printed
    // sheets; other exceptions can come after some pages have gone out.
    try {
        printout(destination);
    } catch (const print::PrintError& refused) {
        return {false, notBegunOf(destination, refused)};
    } catch (const std::exception& failure) {
        // Pages may already be on their way: the director must not trust the printout.
        return {false, QCoreApplication::translate(
                           "quorvane::ui::PrintCommand",
                           "Printing failed part-way, so the printout may be incomplete: %1")
                           .arg(QString::fromUtf8(failure.what()))};
    }
    return {true, confirmationOf(destination, what)};
}

PrintOutcome printJobOn(PrintDestination& destination, const EventModel& model,
                        const PrintJob& job) {
    return printOutcomeOf(destination, job.what, gridPrintout(model, job));
}

PrintOutcome printJobToPdf(const PrintJob& job, const EventModel& model, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    // The temporary file lies in the target's own folder because a rename cannot cross file
    // systems. Printing to /media/usb/draw.pdf therefore fills a hidden file in /media/usb first.
    QTemporaryFile partial(QDir(folder).filePath(QStringLiteral(".quorvane-XXXXXX.pdf")));
    if (!partial.open()) {
        return {false, unwritableOf(path)};
    }
    // Opening created the file and settled its unique name, by which the printer now writes to it.
    // QTemporaryFile still removes that name when it is destroyed, so a failed printout leaves no
    // partial file; after a successful rename the name no longer exists.
    partial.close();
    // Readable as any file the director saves, not private as a temporary file is.
    partial.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // The destination bears the final path while the printer writes to the temporary one, so
    // messages name the file the director chose.
    PrintDestination pdf{PrintDestination::PdfFile, path, DestinationState::Ready,
                         print::pdfPrinter(partial.fileName())};
    const PrintOutcome outcome = printJobOn(pdf, model, job);
    pdf.surface.reset(); // the printer lets go of the file
    // A failed rename turns a successful printout into a failure, since the file at path does not
    // hold it.
    if (outcome.succeeded && !replaceFile(partial.fileName(), path)) {
        return {false, unwritableOf(path)};
    }
    return outcome;
}

void printOnPrinter(const PrinterSource& printer, Prompts& prompts, const QString& what,
                    const Printout& printout) {
    PrintDestination destination;
    // Only the search for a printer is guarded here; errors from the printing itself are caught in
    // printOutcomeOf.
    try {
        destination = printer();
    } catch (const print::PrintError& missing) {
        prompts.reportError(QString::fromUtf8(missing.what()));
        return;
    }
    show(prompts, printOutcomeOf(destination, what, printout));
}

void printGridPage(const PrinterSource& printer, Prompts& prompts, const EventModel& model,
                   const PrintJob& job) {
    // The Printout refers to job and model but is run before this call returns, so a temporary job
    // may be passed.
    printOnPrinter(printer, prompts, job.what, gridPrintout(model, job));
}

void printWithDialog(QWidget* parent, Prompts& prompts, const EventModel& model,
                     const PrintJob& job) {
    const std::unique_ptr<QPrinter> printer = print::printerForDialogs();
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The destination is taken only after the dialog is accepted, because the dialog stores the
    // chosen printer and settings in the QPrinter.
    PrintDestination destination = print::destinationOf(*printer);
    show(prompts, printJobOn(destination, model, job));
}

void previewPrintJob(QWidget* parent, Prompts& prompts, const EventModel& model,
                     const PrintJob& job) {
    const std::unique_ptr<QPrinter> printer = print::printerForDialogs();
    QPrintPreviewDialog dialog(printer.get(), parent);
    std::optional<PrintOutcome> printed;
    // The signal comes for each painting of the preview and again when the director prints from
    // it, so the engine decides which of the two this is.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        PrintDestination destination = print::destinationOf(*target);
        if (isPreview(*target)) {
            // Forcing Ready keeps printOutcomeOf from refusing to draw for a stopped printer. The
            // outcome of a preview is dropped, as nothing has been sent.
            destination.state = DestinationState::Ready;
            printJobOn(destination, model, job);
        } else {
            printed = printJobOn(destination, model, job);
        }
    });
    // printed stays empty when the preview is closed without printing, and then nothing is said. A
    // real outcome waits until the dialog has closed.
    if (dialog.exec() == QDialog::Accepted && printed) {
        show(prompts, *printed);
    }
}

} // namespace quorvane::ui
