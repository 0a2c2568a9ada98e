#pragma once

#include "ui/commands/PageHost.h"
#include "ui/commands/PrintCommand.h"
#include "ui/history/StepHost.h"

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCloseEvent;
class QScrollArea;
class QTabWidget;

namespace quorvane {
struct EventModel;
class RandomSource;
} // namespace quorvane

namespace quorvane::ui {

class DrawPage;
class EventHistory;
class EventPage;
class ExportCommands;
class FileCommands;
class GridPage;
class HelpWindow;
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

// The program's one working window: the File, Edit and Help menus, the round buttons and the
// tab control that holds the pages of the event. Each page has an entry routine that fills it from
// the event for the current round and, where the director types, an exit routine that reads it
// back; the window runs the exit routine of the page left, then the entry routine of the page
// shown. The window's session (its file, unsaved changes, recovery copy and settings) tells
// when the event has changed. The menus' commands are carried out by the file, print and export
// commands, which reach the pages through the window as their page host. Every change found at
// a checkpoint, and every cell typed, is a step of the event's history, which Edit, Undo and
// Redo take back and make again.
class TSwissPairs : public QMainWindow, public PageHost, public StepHost {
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
    EventHistory& history() { return *m_history; }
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
    // File, Save, Save As, Open and Open Recent, as FileCommands carries them out; opening a
    // given file is false when the director cancelled or it could not be loaded.
    void SaveClick();
    void SaveAsClick();
    void OpenClick();
    bool openEventFile(const QString& path);
    void openRecentFile(const QString& path);
    // Edit, Undo and Redo.
    void UndoClick();
    void RedoClick();
    void KeyboardShortcutsClick();
    void AboutClick();
    // File, New Event and File, Close: an empty event on the Event Setup page, once unsaved
    // changes are settled.
    void NewEventClick();
    void CloseClick();
    // Help, Quorvane Help (F1): the manual at the section on the page shown.
    void HelpClick();
    void OpenSampleEventClick();

    // The Print buttons and File's print commands, as PrintCommands carries them out.
    void NameListPrintClick();
    void DrawPrintClick();
    void DrawPrintReasonsClick();
    void RawPrintButtonClick();
    void ImpsPrintButtonClick();
    void StandingsPrintButtonClick();
    void setPrinterSource(PrinterSource printer);
    void PrintPreviewClick();
    void PrintClick();
    void PrintPageClick();
    void PrintResultsClick();
    std::optional<PrintJob> shownPagePrintJob() const;
    // Whether the page shown has a table to print: Event Setup has none.
    bool showsPrintablePage() const;
    // File > Export, as ExportCommands carries it out.
    void ExportPdfClick();
    void ExportWebPageClick();
    void ExportCsvClick();
    void ExportResultsPdfClick();
    void ExportWebSiteClick();

    void showStepped() override;
    void showTyped(const TypedCell& cell, const QString& text) override;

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
    void keepOnScreen();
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
    // The checkpoint after the page was left or read back, or its button pressed: a change
    // found is a step named after the button, else the page.
    void checkpointAfter(const QString& pageCaption, const QString& button = {});
    QString pageName(const QString& pageCaption) const;
    void watchTyping();
    void cellTyped(GridPage& page, const QString& pageCaption, int c, int r, const QString& before);
    void followTheEvent();
    void commitOpenCells();
    void buildRoundButtons(QWidget* central);
    void bringFocusIntoView(QScrollArea& scroller);
    // The smallest the tab control may be made with every page's controls shown whole.
    QSize smallestPageControl() const;
    void showNewEvent();
    void buildPages();
    void connectPrintButtons();
    void addPage(QWidget* widget, const QString& caption, std::function<void()> enter,
                 std::function<void()> exit = {}, std::function<void()> readBack = {});
    QString caption(int index) const;
    static void tabInReadingOrder(QWidget& page);
    void focusFirstField();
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
    int m_shownRound = 0; // the round the page shown was filled for
    EventHistory* m_history;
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
    HelpWindow* m_help = nullptr; // made when first asked for
};

} // namespace quorvane::ui
