#include "ui/frame/TSwissPairs.h"

#include "engine/Model.h"
#include "engine/Random.h"
#include "ui/commands/ExportCommands.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/PrintCommands.h"
#include "ui/common/Controls.h"
#include "ui/common/Fonts.h"
#include "ui/common/Hints.h"
#include "ui/common/ProgramInfo.h"
#include "ui/frame/CompactTabs.h"
#include "ui/frame/MenuTable.h"
#include "ui/frame/PaintThreads.h"
#include "ui/frame/StatusHints.h"
#include "ui/frame/WindowMenus.h"
#include "ui/grid/GridKeys.h"
#include "ui/grid/StringGrid.h"
#include "ui/help/HelpTopics.h"
#include "ui/help/HelpWindow.h"
#include "ui/live/LiveResultsControl.h"
#include "ui/pages/DrawPage.h"
#include "ui/pages/EventPage.h"
#include "ui/pages/GridPage.h"
#include "ui/pages/IMPResultsPage.h"
#include "ui/pages/PageHints.h"
#include "ui/pages/PagePrompts.h"
#include "ui/pages/PairNamesPage.h"
#include "ui/pages/RawScoresPage.h"
#include "ui/pages/StandingsPage.h"
#include "ui/prompts/Prompts.h"
#include "ui/session/Session.h"
#include "ui/session/Settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QTabWidget>

namespace quorvane::ui {

namespace {

constexpr qsizetype MaxCaptionLength = 255;

// The places the window and its tab control were drawn at; the tab control keeps its margins
// to the window's right and bottom edges as the window is resized.
constexpr QRect DesignedWindow(118, 117, 772, 589);
constexpr QRect DesignedPageControl(32, 16, 697, 521);
// Room for the row of tabs and a page that can still be used.
constexpr QSize SmallestPageControl(400, 240);

} // namespace

// The Raw Scores page is told apart by its caption, as every page is.
QString TSwissPairs::rawScoresCaption() {
    return tr("Raw Scores");
}

TSwissPairs::TSwissPairs(Prompts& prompts, RandomSource& random, QWidget* parent)
    : QMainWindow(parent), m_prompts(prompts),
      m_pagePrompts(std::make_unique<PagePrompts>(prompts)), m_random(random),
      m_model(std::make_unique<EventModel>()),
      m_session(new Session(*m_model, Settings::transient(), this)),
      m_fileCommands(new FileCommands(*m_model, *m_session, prompts, *this, this)) {
    setObjectName(QStringLiteral("SwissPairs"));
    setGeometry(DesignedWindow);
    setFont(sansFont(11));
    keepPaintingOnFewThreads();

    auto* central = new QWidget(this);
    setCentralWidget(central);
    m_pageControl = new QTabWidget(central);
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    m_pageControl->setGeometry(DesignedPageControl);
    makeTabsCompact(m_pageControl);
    paintInBands(m_pageControl);
    buildPages();
    PageHints::explainPages(*m_pageControl);
    m_printCommands = new PrintCommands(
        *m_model, prompts, *this,
        {*m_pairNames, *m_draw, *m_rawScores, *m_impResults, *m_standings}, *this);
    m_exportCommands =
        new ExportCommands(*m_model, *m_session, prompts, *this, *m_printCommands, this);
    connectPrintButtons();
    buildRoundButtons(central);
    buildMenus();
    buildPageKeys();
    watchForChanges();
    updateTitle();
    new StatusHints(*this); // its status bar comes after the round buttons in the focus chain

    connect(m_pageControl, &QTabWidget::currentChanged, this, &TSwissPairs::PageControl1Change);
    // Focus arriving from a message box is no arrival from outside: the box is another window.
    // The routine runs once the event in hand is done, because Qt moves the focus out of the
    // tab control and back while it swaps the pages, before it reports the change of page.
    // Every edit of the pages, a grid's in-place editor included, has the focus before it is
    // typed into, and typing there is a change not yet read back.
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (isInPageControl(now) && !isInPageControl(old) &&
                (old == nullptr || old->window() == this)) {
                QMetaObject::invokeMethod(this, &TSwissPairs::PageControl1Enter,
                                          Qt::QueuedConnection);
            }
            if (auto* edit = qobject_cast<QLineEdit*>(now); edit && isInPageControl(edit)) {
                connect(edit, &QLineEdit::textEdited, m_session, &Session::markTyped,
                        Qt::UniqueConnection);
            }
        });
}

// The pages are destroyed after this window has stopped being one, and their focus moves
// must not reach it then.
TSwissPairs::~TSwissPairs() {
    disconnect(m_focusWatch);
}

void TSwissPairs::beginSession(std::unique_ptr<Settings> settings, const QString& recoveryFolder) {
    m_session->useSettings(std::move(settings));
    m_liveResults->resume();
    const QByteArray geometry = m_session->settings().windowGeometry();
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
    }
    m_fileCommands->rebuildRecentMenu();
    if (const std::optional<QDateTime> left = m_session->startRecovery(recoveryFolder)) {
        m_fileCommands->offerRecovery(*left);
    }
}

void TSwissPairs::buildMenus() {
    QMenu* file = addMenu(*menuBar(), WindowMenus::file(*this));
    m_fileCommands->showRecentFilesIn(file->findChild<QMenu*>(QStringLiteral("OpenRecent")));
    m_liveResults = new LiveResultsControl(*m_session, menuBar(), this);
    connect(this, &TSwissPairs::eventChanged, m_liveResults, &LiveResultsControl::eventChanged);
    addMenu(*menuBar(), WindowMenus::help(*this));
}

// The tab control steps its pages with Ctrl+Tab and Ctrl+PgDn only while the focus is on its
// tabs; as window shortcuts they work from every control, a score cell included.
void TSwissPairs::buildPageKeys() {
    const auto stepPage = [this](int step) {
        const int count = m_pageControl->count();
        m_pageControl->setCurrentIndex((m_pageControl->currentIndex() + step + count) % count);
    };
    struct PageKey {
        QKeySequence key;
        int step;
    };
    const PageKey keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), +1},
                            {QKeySequence(Qt::CTRL | Qt::Key_PageDown), +1},
                            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                            {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
    for (const PageKey& pageKey : keys) {
        auto* shortcut = new QShortcut(pageKey.key, this);
        connect(shortcut, &QShortcut::activated, this,
                [stepPage, step = pageKey.step] { stepPage(step); });
    }
}

// Changes reach the model at the checkpoints: a page left, a round stepped, a page's button.
// Typing counts at once, as a change not yet read back.
void TSwissPairs::watchForChanges() {
    connect(m_session, &Session::stateChanged, this, &TSwissPairs::updateTitle);
    connect(m_session, &Session::eventChanged, this, &TSwissPairs::eventChanged);
    connect(m_session, &Session::typingWantedInRecovery, this, &TSwissPairs::readBackForRecovery);
    for (const Page& page : m_pages) {
        const QString pageCaption = caption(m_pageControl->indexOf(page.widget));
        for (QPushButton* button : page.widget->findChildren<QPushButton*>()) {
            connect(button, &QPushButton::clicked, this,
                    [this, pageCaption] { checkpointAfter(pageCaption); });
        }
        for (StringGrid* grid : page.widget->findChildren<StringGrid*>()) {
            moveDownOnReturn(*grid);
        }
    }
}

// Without a file the window carries the program's name alone; with one, the file's name and the
// mark of unsaved changes.
void TSwissPairs::updateTitle() {
    const QString& file = m_session->currentFile();
    if (file.isEmpty()) {
        setWindowModified(false);
        setWindowTitle(programCaption());
        return;
    }
    //: The event file's name, Qt's place for the mark of unsaved changes, the program's name.
    setWindowTitle(tr("%1[*] - %2").arg(QFileInfo(file).fileName(), programCaption()));
    setWindowModified(m_session->isModified());
}

void TSwissPairs::buildRoundButtons(QWidget* central) {
    // Made after the tab control so they lie over its row of tabs; in the window's tab order
    // Next Round comes before Previous Round.
    auto* previous = makeButton(central, QStringLiteral("PreviousRound"), tr("Previous Round"),
                                QRect(424, 8, 89, 25));
    auto* next =
        makeButton(central, QStringLiteral("NextRound"), tr("Next Round"), QRect(520, 8, 89, 25));
    setHint(*previous, tr("Shows the round before the current one on every page."));
    setHint(*next, tr("Shows the next round on every page, up to the last round of the event."));
    setTabOrder(m_pageControl, next);
    setTabOrder(next, previous);
    connect(previous, &QPushButton::clicked, this, &TSwissPairs::PreviousRoundClick);
    connect(next, &QPushButton::clicked, this, &TSwissPairs::NextRoundClick);
}

// The pages in their order on the tab control, each with its entry and exit routine and what
// saving reads back from it. The draw in names cannot be typed into and is the round's already.
void TSwissPairs::buildPages() {
    m_event = new EventPage(*m_model, *m_pagePrompts, m_pageControl);
    addPage(
        m_event, tr("Event Setup"), [this] { m_event->EventEnter(); },
        [this] { m_event->EventExit(); }, [this] { m_event->EventReadBack(); });
    m_pairNames = new PairNamesPage(*m_model, m_pageControl);
    addPage(
        m_pairNames, tr("Pair Names"), [this] { m_pairNames->PairNamesEnter(); },
        [this] { m_pairNames->PairNamesExit(); }, [this] { m_pairNames->PairNamesExit(); });
    m_draw = new DrawPage(*m_model, *m_pagePrompts, m_random, m_pageControl);
    addPage(
        m_draw, tr("Draw"), [this] { m_draw->DrawEnter(); }, [this] { m_draw->DrawExit(); },
        [this] {
            if (!m_draw->drawShowsNames()) {
                m_draw->DrawExit();
            }
        });
    m_rawScores = new RawScoresPage(*m_model, *m_pagePrompts, m_random, m_pageControl);
    addPage(
        m_rawScores, rawScoresCaption(), [this] { m_rawScores->RawEnter(); },
        [this] { m_rawScores->RawExit(); }, [this] { m_rawScores->RawExit(); });
    m_impResults = new IMPResultsPage(*m_model, *m_pagePrompts, m_pageControl);
    addPage(m_impResults, tr("IMP Results"), [this] { m_impResults->IMPEnter(); });
    m_standings = new StandingsPage(*m_model, *m_pagePrompts, m_pageControl);
    addPage(m_standings, tr("Standings"), [this] { m_standings->StandingsEnter(); });
}

void TSwissPairs::connectPrintButtons() {
    connect(m_pairNames->printButton(), &QPushButton::clicked, this,
            &TSwissPairs::NameListPrintClick);
    connect(m_draw->printButton(), &QPushButton::clicked, this, &TSwissPairs::DrawPrintClick);
    connect(m_rawScores->printButton(), &QPushButton::clicked, this,
            &TSwissPairs::RawPrintButtonClick);
    connect(m_impResults->printButton(), &QPushButton::clicked, this,
            &TSwissPairs::ImpsPrintButtonClick);
    connect(m_standings->printButton(), &QPushButton::clicked, this,
            &TSwissPairs::StandingsPrintButtonClick);
}

void TSwissPairs::addPage(QWidget* widget, const QString& caption, std::function<void()> enter,
                          std::function<void()> exit, std::function<void()> readBack) {
    m_pageControl->addTab(widget, caption);
    m_pages.push_back(Page{widget, std::move(enter), std::move(exit), std::move(readBack)});
}

// The tab control and each page's grid grow with the window; everything else keeps its place.
void TSwissPairs::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const QSize growth = size() - DesignedWindow.size();
    m_pageControl->resize((DesignedPageControl.size() + growth).expandedTo(SmallestPageControl));
    for (const Page& page : m_pages) {
        if (auto* gridPage = qobject_cast<GridPage*>(page.widget)) {
            gridPage->fitToGrowth(growth);
        }
    }
}

QString TSwissPairs::caption(int index) const {
    return m_pageControl->tabText(index);
}

bool TSwissPairs::isInPageControl(const QWidget* widget) const {
    return widget != nullptr && (widget == m_pageControl || m_pageControl->isAncestorOf(widget));
}

void TSwissPairs::PageControl1Enter() {
    m_lastPageCaption = caption(m_pageControl->currentIndex()).left(MaxCaptionLength);
}

void TSwissPairs::PageControl1Change() {
    const QString left = m_lastPageCaption;
    SaveCurrentPage();
    ShowCurrentPage();
    m_lastPageCaption = caption(m_pageControl->currentIndex()).left(MaxCaptionLength);
    // A page that only shows cannot have changed the event; the check costs milliseconds at
    // the largest event, a good part of a page change.
    if (hasExitRoutine(left)) {
        checkpointAfter(left);
    }
}

bool TSwissPairs::hasExitRoutine(const QString& pageCaption) const {
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i].exit && caption(static_cast<int>(i)) == pageCaption) {
            return true;
        }
    }
    return false;
}

// Pages are told apart by their captions; every page whose caption matches is run, so the
// captions must stay distinct.
void TSwissPairs::runForLastPage(std::function<void()> Page::*routine, Editors editors) {
    const QString left = m_lastPageCaption; // the exit routines' messages may move the focus
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        const Page& page = m_pages[i];
        if (page.*routine && caption(static_cast<int>(i)) == left) {
            for (StringGrid* grid : page.widget->findChildren<StringGrid*>()) {
                if (editors == Editors::Commit) {
                    grid->commitEditor();
                }
            }
            (page.*routine)();
        }
    }
}

void TSwissPairs::SaveCurrentPage() {
    runForLastPage(&Page::exit);
    m_session->pageReadBack();
}

void TSwissPairs::readBackShownPage() {
    {
        const PagePrompts::Quiet quiet(*m_pagePrompts);
        runForLastPage(&Page::readBack);
    }
    m_session->pageReadBack();
    checkpointAfter(m_lastPageCaption);
}

// Scores typed on a page belong in the recovery copy before the page is left, as Save would take
// them. The cell being typed stays open under the director's fingers, so only what it held
// before is taken; the page still counts as typed on until it is left. Nothing is read while a
// message or dialog is up: a page's routine may be waiting on it.
void TSwissPairs::readBackForRecovery() {
    if (QApplication::activeModalWidget() != nullptr) {
        return;
    }
    {
        const PagePrompts::Quiet quiet(*m_pagePrompts);
        runForLastPage(&Page::readBack, Editors::LeaveOpen);
    }
    m_session->checkpoint();
}

// A round is scored on the Raw Scores page alone, by leaving it or by its buttons; the recovery
// copy then catches up at once.
void TSwissPairs::checkpointAfter(const QString& pageCaption) {
    m_session->checkpoint(pageCaption == rawScoresCaption() ? Session::Checkpoint::AfterScoring
                                                            : Session::Checkpoint::Ordinary);
}

void TSwissPairs::ShowCurrentPage() {
    const QString shown = caption(m_pageControl->currentIndex());
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (caption(static_cast<int>(i)) == shown) {
            m_pages[i].enter();
        }
    }
}

void TSwissPairs::PreviousRoundClick() {
    if (m_model->CurrentRound <= 1) {
        m_prompts.showMessage(tr("Cannot go earlier than round 1!"));
        return;
    }
    stepRound(-1);
}

void TSwissPairs::NextRoundClick() {
    if (m_model->CurrentRound >= m_model->NRoundsToPlay) {
        m_prompts.showMessage(tr("No more rounds left to play!"));
        return;
    }
    stepRound(+1);
}

// The exit routine may move the round itself (leaving the Event Setup page puts it back to 1),
// so the step starts from where it left the round and is kept within the event's rounds:
// Previous Round never lands on round 0, Next Round never passes the last round.
void TSwissPairs::stepRound(int step) {
    SaveCurrentPage();
    const int stepped = std::min(m_model->CurrentRound + step, m_model->NRoundsToPlay);
    m_model->CurrentRound = std::max(stepped, 1);
    ShowCurrentPage();
    checkpointAfter(m_lastPageCaption);
}

void TSwissPairs::QuitClick() {
    close();
}

// The window closes only once the unsaved changes are settled; it then keeps its place.
void TSwissPairs::closeEvent(QCloseEvent* event) {
    if (!m_fileCommands->settleUnsavedChanges()) {
        event->ignore();
        return;
    }
    m_session->settings().setWindowGeometry(saveGeometry());
    m_session->settings().sync();
    if (m_help != nullptr) {
        m_help->close();
    }
    QMainWindow::closeEvent(event);
}

void TSwissPairs::SaveClick() {
    m_fileCommands->save();
}

void TSwissPairs::SaveAsClick() {
    m_fileCommands->saveAs();
}

void TSwissPairs::OpenClick() {
    m_fileCommands->open();
}

bool TSwissPairs::openEventFile(const QString& path) {
    return m_fileCommands->openFile(path);
}

void TSwissPairs::openRecentFile(const QString& path) {
    m_fileCommands->openRecent(path);
}

void TSwissPairs::KeyboardShortcutsClick() {
    m_prompts.showMessage(WindowMenus::keyboardShortcuts(*this));
}

void TSwissPairs::AboutClick() {
    m_prompts.showMessage(aboutText());
}

void TSwissPairs::NewEventClick() {
    if (m_fileCommands->startAfresh()) {
        showNewEvent();
    }
}

void TSwissPairs::CloseClick() {
    NewEventClick();
}

// The page left belonged to the event now gone, so its exit routine is not run.
void TSwissPairs::showNewEvent() {
    m_lastPageCaption.clear();
    m_pageControl->setCurrentIndex(m_pageControl->indexOf(m_event));
    m_event->showNewEventSetup();
    m_lastPageCaption = caption(m_pageControl->currentIndex());
}

void TSwissPairs::OpenSampleEventClick() {
    m_fileCommands->openSampleEvent();
}

void TSwissPairs::HelpClick() {
    if (m_help == nullptr) {
        m_help = new HelpWindow(this);
    }
    m_help->showTopic(helpTopicFor(shownPage()->objectName()));
}

void TSwissPairs::setPrinterSource(PrinterSource printer) {
    m_printCommands->setPrinterSource(std::move(printer));
}

void TSwissPairs::NameListPrintClick() {
    m_printCommands->printButton(*m_pairNames);
}

void TSwissPairs::DrawPrintClick() {
    m_printCommands->printButton(*m_draw);
}

void TSwissPairs::RawPrintButtonClick() {
    m_printCommands->printButton(*m_rawScores);
}

void TSwissPairs::ImpsPrintButtonClick() {
    m_printCommands->printButton(*m_impResults);
}

void TSwissPairs::StandingsPrintButtonClick() {
    m_printCommands->printButton(*m_standings);
}

std::optional<PrintJob> TSwissPairs::shownPagePrintJob() const {
    return m_printCommands->shownPagePrintJob();
}

void TSwissPairs::PrintPreviewClick() {
    m_printCommands->previewShownPage();
}

void TSwissPairs::PrintPageClick() {
    m_printCommands->printShownPage();
}

void TSwissPairs::PrintClick() {
    m_printCommands->printShownPageWithDialog();
}

void TSwissPairs::ExportPdfClick() {
    m_exportCommands->exportPdf();
}

void TSwissPairs::ExportWebPageClick() {
    m_exportCommands->exportWebPage();
}

void TSwissPairs::ExportCsvClick() {
    m_exportCommands->exportCsv();
}

QWidget* TSwissPairs::shownPage() const {
    return m_pageControl->currentWidget();
}

QString TSwissPairs::shownCaption() const {
    return caption(m_pageControl->currentIndex());
}

} // namespace quorvane::ui
