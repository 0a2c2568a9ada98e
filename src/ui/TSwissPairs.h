#pragma once

#include "print/PrintGrid.h"
#include "ui/PrintCommand.h"

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QMenu;
class QTabWidget;

namespace quorvane {
struct EventModel;
class RandomSource;
} // namespace quorvane

namespace quorvane::ui {

class DrawPage;
class EventPage;
class GridPage;
class IMPResultsPage;
class PairNamesPage;
class Prompts;
class RawScoresPage;
class StandingsPage;
class StringGrid;

// The program's one working window: the File menu, the round buttons and the tab control that
// holds the pages of the event. Each page has an entry routine that fills it from the event for
// the current round and, where the director types, an exit routine that reads it back; the
// window runs the exit routine of the page left, then the entry routine of the page shown.
class TSwissPairs : public QMainWindow {
    Q_OBJECT

public:
    TSwissPairs(Prompts& prompts, RandomSource& random, QWidget* parent = nullptr);
    ~TSwissPairs() override;

    EventModel& model() { return *m_model; }
    // The caption of the page whose exit routine is due at the next change of page or round.
    const QString& LastPageCaption() const { return m_lastPageCaption; }
    PairNamesPage& pairNamesPage() { return *m_pairNames; }
    DrawPage& drawPage() { return *m_draw; }
    RawScoresPage& rawScoresPage() { return *m_rawScores; }
    IMPResultsPage& impResultsPage() { return *m_impResults; }
    StandingsPage& standingsPage() { return *m_standings; }

    // The tab control gained the focus from outside it.
    void PageControl1Enter();
    // The director chose another page, which is already the active one.
    void PageControl1Change();
    // Runs the exit routine of the page named by LastPageCaption, if it has one.
    void SaveCurrentPage();
    // Runs the entry routine of the active page.
    void ShowCurrentPage();
    void PreviousRoundClick();
    void NextRoundClick();
    void QuitClick();
    // File, Save: the model as it stands, without reading back the page shown.
    void SaveClick();
    // File, Open: replaces the event with the file's and refills the page shown.
    void OpenClick();

    // The Print buttons: each prints its page's grid as it stands, under the page's title and
    // the event's name and date, and confirms the print.
    void NameListPrintClick();
    void DrawPrintClick();
    void RawPrintButtonClick();
    void ImpsPrintButtonClick();
    void StandingsPrintButtonClick();
    // File > Export: the page shown as its printout in a PDF, the web page of the whole event
    // as it stands, and the grid of the page shown as CSV, each to a file the director names.
    void ExportPdfClick();
    void ExportWebPageClick();
    void ExportCsvClick();
    // Where the Print buttons print; the system's current printer until this is called.
    void setPrinterSource(PrinterSource printer);
    // File, Print Preview... and File, Print...: the page shown, in a preview or on the printer
    // the director chooses.
    void PrintPreviewClick();
    void PrintClick();
    // What the page shown prints; none for the Event Setup page, which has no grid.
    std::optional<PrintJob> shownPagePrintJob() const;

private:
    struct Page {
        QWidget* widget;
        std::function<void()> enter;
        std::function<void()> exit; // empty for the pages that only show
    };

    void buildMenu();
    void buildExportMenu(QMenu* file);
    // The page shown with any typing in its grid committed, or null, said, when it has no grid.
    GridPage* shownGridPageToExport();
    QString shownCaption() const;
    // Asks for the file, proposing the name, and writes what bytes() makes to it; the
    // confirmation is followed by the file's name.
    void exportToFile(const QString& proposedName, const std::function<std::string()>& bytes,
                      const QString& confirmation);
    void buildRoundButtons(QWidget* central);
    void buildPages();
    void connectPrintButtons();
    void addPage(QWidget* widget, const QString& caption, std::function<void()> enter,
                 std::function<void()> exit = {});
    QString caption(int index) const;
    void stepRound(int step);
    bool isInPageControl(const QWidget* widget) const;
    // Runs an operation on the event file; true when it failed and the failure was shown.
    bool reportsFailure(const std::function<void()>& fileOperation);
    void buildPrintMenuItems();
    // The font every printout gives the event's name and date.
    QFont printEventFont() const;
    void printOnPrinter(const PrintJob& job);
    using PrintDialogCommand = void (*)(QWidget*, Prompts&, const EventModel&, const PrintJob&);
    // Runs the command on the page shown, or says that the page has nothing to print.
    void printShownPage(PrintDialogCommand command);

    Prompts& m_prompts;
    RandomSource& m_random;
    std::unique_ptr<EventModel> m_model;
    QTabWidget* m_pageControl;
    std::vector<Page> m_pages;
    QString m_lastPageCaption;
    QMetaObject::Connection m_focusWatch;
    EventPage* m_event = nullptr;
    PairNamesPage* m_pairNames = nullptr;
    DrawPage* m_draw = nullptr;
    RawScoresPage* m_rawScores = nullptr;
    IMPResultsPage* m_impResults = nullptr;
    StandingsPage* m_standings = nullptr;
    PrinterSource m_printer;
};

// The name the file dialog proposes: "Swiss", the current round with at least three digits,
// ".sbk".
QString DefaultFileName(const EventModel& model);

} // namespace quorvane::ui
