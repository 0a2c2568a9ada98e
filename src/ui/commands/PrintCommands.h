#pragma once

#include "ui/commands/PrintCommand.h"

#include <QObject>
#include <optional>

namespace quorvane::ui {

class PageHost;

// The pages with a grid, each with its Print button.
struct PrintedPages {
    const PairNamesPage& pairNames;
    const DrawPage& draw;
    const RawScoresPage& rawScores;
    const IMPResultsPage& impResults;
    const StandingsPage& standings;
};

// The print commands: each page's Print button, File's Print This Page, Print Preview... and
// Print..., which print the page shown, and File's Print Results....
class PrintCommands : public QObject {
    Q_OBJECT

public:
    // Dialogs open over dialogParent.
    PrintCommands(const EventModel& model, Prompts& prompts, PageHost& pages, PrintedPages printed,
                  QWidget& dialogParent);

    // Where the Print buttons print; the system's current printer until this is called.
    void setPrinterSource(PrinterSource printer);

    // A Print button: its page's grid as it stands, under the page's title and the event's name
    // and date, printed and confirmed.
    template <typename Page> void printButton(const Page& page) {
        printOnPrinter(printJobOf(page, eventFont()));
    }
    // The Draw page's "Print the Draw with Reasons", printed and confirmed as a Print button's.
    void printDrawWithReasons(const DrawPage& page) {
        printOnPrinter(reasonsPrintJobOf(page, m_model, eventFont()));
    }
    // Ctrl+P: the Print button of the page shown.
    void printShownPage();
    // File, Print Preview... and File, Print...: the page shown, in a preview or on the printer
    // the director chooses.
    void previewShownPage();
    void printShownPageWithDialog();

    // File, "Print Results...": the results sheets of the event, travellers too if the director
    // asks for them, on the printer the Print buttons print on, and the outcome shown.
    void printResults();

    // What the page shown prints; none for the Event Setup page, which has no grid.
    std::optional<PrintJob> shownPagePrintJob() const;
    const PrintedPages& printedPages() const { return m_printed; }

private:
    // The font every printout gives the event's name and date.
    QFont eventFont() const;
    void printOnPrinter(const PrintJob& job);
    using PrintDialogCommand = void (*)(QWidget*, Prompts&, const EventModel&, const PrintJob&);
    // Runs the command on the page shown, or says that the page has nothing to print.
    void runOnShownPage(PrintDialogCommand command);

    const EventModel& m_model;
    Prompts& m_prompts;
    PageHost& m_pages;
    PrintedPages m_printed;
    QWidget& m_dialogParent;
    PrinterSource m_printer;
};

} // namespace quorvane::ui
