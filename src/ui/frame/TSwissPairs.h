#pragma once

#include "print/PrintGrid.h"
#include "ui/commands/PageHost.h"
#include "ui/commands/PrintCommand.h"

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCloseEvent;
class QTabWidget;

namespace quorvane {
struct EventModel;
class RandomSource;
} // namespace quorvane

namespace quorvane::ui {

class DrawPage;
class EventPage;
class ExportCommands;
class FileCommands;
class GridPage;
class IMPResultsPage;
class LiveResultsControl;
class PairNamesPage;
class PagePrompts;
class PrintCommands;
class Prompts;
class RawScoresPage;
class Session;
class Settings;
class StandingsPage;
class StringGrid;

// The program's one working window: the File and Help menus, the round buttons and the tab
// control that holds the pages of the event. Each page has an entry routine that fills it from
// the event for the current round and, where the director types, an exit routine that reads it
// back; the window runs the exit routine of the page left, then the entry routine of the page
// shown. The window's session (its file, unsaved changes, recovery copy and settings) tells
// when the event has changed. The menus' commands are carried out by the file, print and export
// commands, which reach the pages through the window as their page host.
class TSwissPairs : public QMainWindow, public PageHost {
    Q_OBJECT

public:
    // A window that keeps nothing beyond itself until beginSession is called.
    TSwissPairs(Prompts& prompts, RandomSource& random, QWidget* parent = nullptr);
    ~TSwissPairs() override;

    // Makes this the program's own window: it takes its size, place and recent files from the
    // settings and keeps them there, keeps a recovery copy of unsaved changes in that folder,
    // and offers to restore a copy left there by a run that ended without saving.
    void beginSession(std::unique_ptr<Settings> settings, const QString& recoveryFolder);

    EventModel& model() { return *m_model; }
    Session& session() { return *m_session; }
    // The caption of the page whose exit routine is due at the next change of page or round.
    const QString& LastPageCaption() const { return m_lastPageCaption; }
    PairNamesPage& pairNamesPage() { return *m_pairNames; }
    DrawPage& drawPage() { return *m_draw; }
    RawScoresPage& rawScoresPage() { return *m_rawScores; }
    IMPResultsPage& impResultsPage() { return *m_impResults; }
    StandingsPage& standingsPage() { return *m_standings; }
    LiveResultsControl& liveResults() { return *m_liveResults; }

    // The tab control gained the focus from outside it.
    void PageControl1Enter();
    // The director chose another page, which is already the active one.
    void PageControl1Change();
    // Runs the exit routine of the page named by LastPageCaption, if it has one.
    void SaveCurrentPage();
    // Runs the entry routine of the active page.
    void ShowCurrentPage() override;
    QWidget* shownPage() const override;
    QString shownCaption() const override;
    // Reads back the page shown, as its exit routine would but without its messages.
    void readBackShownPage() override;
    void PreviousRoundClick();
    void NextRoundClick();
    // Closes the window, which first asks about unsaved changes.
    void QuitClick();
    // File, Save: reads back the page shown, as its exit routine would but without its
    // messages, and writes the event to its file; asks for a file when it has none yet.
    void SaveClick();
    // File, Save As: the same, always asking for the file.
    void SaveAsClick();
    // File, Open: asks about unsaved changes, then for a file, and opens it.
    void OpenClick();
    // Opens the file as Open does once the file is chosen, asking first about unsaved
    // changes; replaces the event with the file's and refills the page shown. False when the
    // director cancelled or the file could not be loaded, which was then reported.
    bool openEventFile(const QString& path);
    // File, Open Recent: opens the file, or takes it off the list when it no longer exists.
    void openRecentFile(const QString& path);
    void KeyboardShortcutsClick();
    void AboutClick();

    // The Print buttons: each prints its page's grid as it stands, under the page's title and
    // the event's name and date, and confirms the print.
    void NameListPrintClick();
    void DrawPrintClick();
    void RawPrintButtonClick();
    void ImpsPrintButtonClick();
    void StandingsPrintButtonClick();
    // Where the Print buttons print; the system's current printer until this is called.
    void setPrinterSource(PrinterSource printer);
    // File, Print Preview... and File, Print...: the page shown, in a preview or on the printer
    // the director chooses.
    void PrintPreviewClick();
    void PrintClick();
    // Ctrl+P: the Print button of the page shown.
    void PrintPageClick();
    // What the page shown prints; none for the Event Setup page, which has no grid.
    std::optional<PrintJob> shownPagePrintJob() const;
    // File > Export: the page shown as its printout in a PDF, the web page of the whole event
    // as it stands, and the grid of the page shown as CSV, each to a file the director names.
    void ExportPdfClick();
    void ExportWebPageClick();
    void ExportCsvClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    // The event in the model has changed: set up, typed and read back, drawn, scored or loaded.
    void eventChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Page {
        QWidget* widget;
        std::function<void()> enter;
        std::function<void()> exit;     // empty for the pages that only show
        std::function<void()> readBack; // the exit routine's reading, without its messages
    };

    static QString rawScoresCaption();
    void buildMenus();
    void buildPageKeys();
    void watchForChanges();
    void updateTitle();
    // Runs the routine of the page last shown; its grids' open cells are committed first, or,
    // with LeaveEditorsOpen, left as they are, the text in them not yet taken.
    enum class Editors { Commit, LeaveOpen };
    void runForLastPage(std::function<void()> Page::*routine, Editors editors = Editors::Commit);
    void readBackForRecovery();
    bool hasExitRoutine(const QString& pageCaption) const;
    void checkpointAfter(const QString& pageCaption);
    void buildRoundButtons(QWidget* central);
    void buildPages();
    void connectPrintButtons();
    void addPage(QWidget* widget, const QString& caption, std::function<void()> enter,
                 std::function<void()> exit = {}, std::function<void()> readBack = {});
    QString caption(int index) const;
    void stepRound(int step);
    bool isInPageControl(const QWidget* widget) const;

    Prompts& m_prompts;
    std::unique_ptr<PagePrompts> m_pagePrompts;
    RandomSource& m_random;
    std::unique_ptr<EventModel> m_model;
    Session* m_session;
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
    LiveResultsControl* m_liveResults = nullptr;
    FileCommands* m_fileCommands = nullptr;
    PrintCommands* m_printCommands = nullptr;
    ExportCommands* m_exportCommands = nullptr;
};

} // namespace quorvane::ui
