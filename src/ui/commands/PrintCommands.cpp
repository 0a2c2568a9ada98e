/*
 * Turns the director's print commands into jobs for a printer, a preview or a print dialog.
 * Commands on the page shown first commit an open grid editor; plain printing then goes through
 * that page's own Print button, while preview and dialog build their job here from the page. The
 * results sheets take another path, from the event model instead of a grid. The model, prompts,
 * page host, pages and dialog parent are held by reference, so they must outlive this object.
 */
#include "ui/commands/PrintCommands.h"

#include "print/ResultsSheets.h"
#include "print/SystemPrinter.h"
#include "ui/commands/PageHost.h"
#include "ui/commands/ResultsSheetsChoice.h"
#include "ui/common/BusyCursor.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/DrawPage.h"
#include "ui/pages/GridPage.h"
#include "ui/pages/IMPResultsPage.h"
#include "ui/pages/PairNamesPage.h"
#include "ui/pages/RawScoresPage.h"
#include "ui/pages/StandingsPage.h"
#include "ui/prompts/Prompts.h"

#include <QLabel>
#include <QPushButton>

namespace quorvane::ui {

PrintCommands::PrintCommands(const EventModel& model, Prompts& prompts, PageHost& pages,
                             PrintedPages printed, QWidget& dialogParent)
    : QObject(&dialogParent), m_model(model), m_prompts(prompts), m_pages(pages),
      m_printed(printed), m_dialogParent(dialogParent), m_printer(print::systemPrinter) {}

void PrintCommands::setPrinterSource(PrinterSource printer) {
    m_printer = std::move(printer);
}

void PrintCommands::printOnPrinter(const PrintJob& job) {
    printGridPage(m_printer, m_prompts, m_model, job);
}

// Every page prints the event name and date in the font of the IMP Results page's event-name
// label, whatever its own labels use.
QFont PrintCommands::eventFont() const {
    return m_printed.impResults.eventNameLabel()->font();
}

void PrintCommands::printResults() {
    const std::optional<publish::ResultsContents> contents =
        chooseResultsContents(m_model, m_pages, m_prompts);
    // An empty choice has already been explained to the director, so no second message is shown.
    if (!contents) {
        return;
    }
    // The sheets are written inside the callback, so the wait cursor shows only while it runs and
    // is gone again before any message that follows it.
    ui::printOnPrinter(m_printer, m_prompts, resultsSheetsName(),
                       [&](print::PrintDestination& ready) {
                           const BusyCursor busy;
                           print::printResults(ready, m_model, *contents);
                       });
}

std::optional<PrintJob> PrintCommands::shownPagePrintJob() const {
    const QWidget* shown = m_pages.shownPage();
    // The page is recognised by its address, and each branch passes the page in its own type to
    // printJobOf. A further page with a grid needs a branch here as well as a member in
    // PrintedPages, or it counts as having nothing to print.
    if (shown == &m_printed.pairNames) {
        return printJobOf(m_printed.pairNames, eventFont());
    }
    if (shown == &m_printed.draw) {
        return printJobOf(m_printed.draw, eventFont());
    }
    if (shown == &m_printed.rawScores) {
        return printJobOf(m_printed.rawScores, eventFont());
    }
    if (shown == &m_printed.impResults) {
        return printJobOf(m_printed.impResults, eventFont());
    }
    if (shown == &m_printed.standings) {
        return printJobOf(m_printed.standings, eventFont());
    }
    return std::nullopt;
}

// A score still being typed is printed as typed, as it is exported, though the key leaves the
// focus in the cell.
void PrintCommands::printShownPage() {
    if (auto* page = qobject_cast<GridPage*>(m_pages.shownPage())) {
        page->grid()->commitEditor();
        // A disabled button ignores click(), so nothing is printed then.
        page->printButton()->click();
    } else {
        m_prompts.showMessage(tr("This page has no table to print."));
    }
}

void PrintCommands::previewShownPage() {
    runOnShownPage(previewPrintJob);
}

void PrintCommands::printShownPageWithDialog() {
    runOnShownPage(printWithDialog);
}

void PrintCommands::runOnShownPage(PrintDialogCommand command) {
    if (auto* page = qobject_cast<GridPage*>(m_pages.shownPage())) {
        // The commit comes before the job is built, so that the job can take in the text still in
        // the editor.
        page->grid()->commitEditor();
    }
    if (const std::optional<PrintJob> job = shownPagePrintJob()) {
        command(&m_dialogParent, m_prompts, m_model, *job);
    } else {
        m_prompts.showMessage(tr("This page has no table to print."));
    }
}

} // namespace quorvane::ui
