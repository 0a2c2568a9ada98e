#include "ui/PrintCommand.h"

#include "engine/Model.h"
#include "print/PrintError.h"
#include "print/PrintPage.h"
#include "print/QtFonts.h"
#include "ui/PageWidgets.h"
#include "ui/Prompts.h"
#include "ui/StringGrid.h"

#include <QLabel>
#include <algorithm>
#include <exception>

namespace quorvane::ui {

std::vector<print::TAlignment> columnAlignments(int colCount,
                                                const std::vector<print::TAlignment>& leading,
                                                print::TAlignment others) {
    std::vector<print::TAlignment> alignments(static_cast<std::size_t>(std::max(colCount, 0)),
                                              others);
    const std::size_t given = std::min(leading.size(), alignments.size());
    std::copy_n(leading.begin(), given, alignments.begin());
    return alignments;
}

void printGridPage(const PrinterSource& printer, Prompts& prompts, const EventModel& model,
                   const QFont& eventFont, const PrintJob& job) {
    const print::PageHeader header{print::printFontOf(job.title.font()), job.title.text(),
                                   print::printFontOf(eventFont), text(model.EventNameStr),
                                   text(model.EventDateStr)};
    // Printer faults end the command and are shown as errors; the program goes on.
    try {
        const std::unique_ptr<print::PrintSurface> surface = printer();
        print::printPage(*surface, header, job.grid.snapshot(), job.alignments);
    } catch (const print::PrintError& refused) {
        // The printer took nothing, and says so in a sentence of its own.
        prompts.reportError(QString::fromUtf8(refused.what()));
        return;
    } catch (const std::exception& failure) {
        // Pages may already be on their way: the director must not trust the printout.
        prompts.reportError(QStringLiteral("Printing failed part-way, so the printout may be "
                                           "incomplete: ") +
                            QString::fromUtf8(failure.what()));
        return;
    }
    prompts.showMessage(job.confirmation);
}

} // namespace quorvane::ui
