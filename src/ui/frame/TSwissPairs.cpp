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
#include "ui/frame/FocusRings.h"
#include "ui/frame/MenuTable.h"
#include "ui/frame/PaintThreads.h"
#include "ui/frame/ShortcutsDialog.h"
#include "ui/frame/StatusHints.h"
#include "ui/frame/StepKinds.h"
#include "ui/frame/WindowMenus.h"
#include "ui/grid/GridKeys.h"
#include "ui/grid/StringGrid.h"
#include "ui/help/HelpTopics.h"
#include "ui/help/HelpWindow.h"
#include "ui/history/EventHistory.h"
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
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace quorvane::ui {

namespace {

constexpr qsizetype MaxCaptionLength = 255;

// The places the window and its tab control were drawn at; the tab control keeps its margins
// to the window's right and bottom edges as the window is resized.
constexpr QRect DesignedWindow(118, 117, 772, 589);
constexpr QRect DesignedPageControl(32, 16, 697, 521);
// Room for the row of tabs and a page that can still be used: as wide as drawn (see
// smallestPageControl), and a grid a few rows high.
constexpr QSize SmallestPageControl(DesignedPageControl.width(), 240);
constexpr int PaneMargin = 4;
// The room kept round a control scrolled into view.
constexpr int FocusMargin = 8;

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
      m_history(new EventHistory(*m_model, *this, this)),
      m_fileCommands(new FileCommands(*m_model, *m_session, prompts, *this, this)) {
    setObjectName(QStringLiteral("SwissPairs"));
    showClearFocusRings();
    setGeometry(DesignedWindow);
    keepOnScreen();
    setFont(sansFont(11));
    keepPaintingOnFewThreads();

    // A window smaller than its pages' controls need (a small screen, or a high scale) scrolls
    // them rather than cutting them off.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("PageScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    auto* central = new QWidget(scroller);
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
    scroller->setWidget(central);
    setCentralWidget(scroller);
    bringFocusIntoView(*scroller);
    buildMenus();
    buildPageKeys();
    watchForChanges();
    watchTyping();
    followTheEvent();
    updateTitle();
    new StatusHints(*this); // its status bar comes after the round buttons in the focus chain
    updateEnabled(*this);
    focusFirstField();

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

// The pages are destroyed after this window has stopped being one, and their focus moves, or
// the cell an open editor commits as it closes, must not reach it then; the pages go while the
// event they read lives.
TSwissPairs::~TSwissPairs() {
    disconnect(m_focusWatch);
    for (const StringGrid* grid : findChildren<StringGrid*>()) {
        disconnect(grid, &StringGrid::cellTyped, this, nullptr);
    }
    delete m_pageControl;
}

void TSwissPairs::beginSession(std::unique_ptr<Settings> settings, const QString& recoveryFolder) {
    m_session->useSettings(std::move(settings));
    m_liveResults->resume();
    const QByteArray geometry = m_session->settings().windowGeometry();
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
        keepOnScreen();
    }
    m_fileCommands->rebuildRecentMenu();
    if (const std::optional<QDateTime> left = m_session->startRecovery(recoveryFolder)) {
        m_fileCommands->offerRecovery(*left);
    }
}

// The window, its frame and title bar included, stands on the screen's room left by the
// desktop's panels: made smaller when it is larger than that room, then moved in, its title bar
// first; what its pages then lack of room they scroll. Before the window is first shown its frame
// is not known yet; the title bar's usual height and a border as wide as desktops draw stand in.
void TSwissPairs::keepOnScreen() {
    if (isMaximized() || isFullScreen() || screen() == nullptr) {
        return;
    }
    const QRect room = screen()->availableGeometry();
    QMargins frame(geometry().left() - frameGeometry().left(),
                   geometry().top() - frameGeometry().top(),
                   frameGeometry().right() - geometry().right(),
                   frameGeometry().bottom() - geometry().bottom());
    if (frame.isNull()) {
        constexpr int Border = 8;
        frame = QMargins(Border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this),
                         Border, Border);
    }
    const QRect inner = room - frame;
    QRect place(geometry().topLeft(), size().boundedTo(inner.size()));
    place.moveLeft(
        std::max(std::min(place.left(), inner.right() - place.width() + 1), inner.left()));
    place.moveTop(
        std::max(std::min(place.top(), inner.bottom() - place.height() + 1), inner.top()));
    setGeometry(place);
}

void TSwissPairs::buildMenus() {
    QMenu* file = addMenu(*menuBar(), WindowMenus::file(*this));
    m_fileCommands->showRecentFilesIn(file->findChild<QMenu*>(QStringLiteral("OpenRecent")));
    WindowMenus::followHistory(*addMenu(*menuBar(), WindowMenus::edit(*this)), m_history->stack());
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
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        const Page& page = m_pages[i];
        const QString pageCaption = caption(static_cast<int>(i));
        for (QPushButton* button : page.widget->findChildren<QPushButton*>()) {
            connect(button, &QPushButton::clicked, this,
                    [this, pageCaption, name = button->objectName()] {
                        checkpointAfter(pageCaption, name);
                    });
        }
        for (StringGrid* grid : page.widget->findChildren<StringGrid*>()) {
            moveDownOnReturn(*grid);
        }
    }
}

// A cell typed is a step as soon as it is left, the page's grid read back or not.
void TSwissPairs::watchTyping() {
    for (const Page& page : m_pages) {
        if (auto* gridPage = qobject_cast<GridPage*>(page.widget)) {
            const QString pageCaption = caption(m_pageControl->indexOf(page.widget));
            connect(gridPage->grid(), &StringGrid::cellTyped, this,
                    [this, gridPage, pageCaption](int c, int r, const QString& before) {
                        cellTyped(*gridPage, pageCaption, c, r, before);
                    });
        }
    }
}

// What the page stores of the cell is in the model at once; the page still counts as typed on
// until it is left, as before, so typing costs no checkpoint.
void TSwissPairs::cellTyped(GridPage& page, const QString& pageCaption, int c, int r,
                            const QString& before) {
    const bool stored = page.storeTypedCell(c, r);
    m_history->recordTyping(StepKinds::typingOn(page.objectName()),
                            {pageCaption, m_model->CurrentRound, c, r, stored}, before,
                            page.grid()->cell(c, r));
}

// A setup that starts the event afresh says so as it does it; another event opened or restored
// starts a history of its own.
void TSwissPairs::followTheEvent() {
    connect(m_event, &EventPage::eventRestarted, this,
            [this] { m_history->expect(StepKinds::setUpAfresh()); });
    connect(m_session, &Session::eventReplaced, m_history, &EventHistory::startAfresh);
}

// The window carries the file's name, or Untitled before the event has one, with the mark of
// unsaved changes, and the program's name.
void TSwissPairs::updateTitle() {
    const QString& file = m_session->currentFile();
    const QString name = file.isEmpty() ? tr("Untitled") : QFileInfo(file).fileName();
    //: The event file's name, Qt's place for the mark of unsaved changes, the program's name.
    setWindowTitle(tr("%1[*] - %2").arg(name, programCaption()));
    setWindowModified(m_session->isModified());
}

void TSwissPairs::buildRoundButtons(QWidget* central) {
    // Made after the tab control so they lie over its row of tabs; in the window's tab order
    // Next Round comes before Previous Round.
    auto* previous = makeButton(central, QStringLiteral("PreviousRound"), tr("Pre&vious Round"),
                                QRect(424, 8, 89, 25));
    auto* next =
        makeButton(central, QStringLiteral("NextRound"), tr("Ne&xt Round"), QRect(520, 8, 89, 25));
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
    connect(m_draw->printReasonsButton(), &QPushButton::clicked, this,
            &TSwissPairs::DrawPrintReasonsClick);
    connect(m_rawScores->printButton(), &QPushButton::clicked, this,
            &TSwissPairs::RawPrintButtonClick);
    connect(m_impResults->printButton(), &QPushButton::clicked, this,
            &TSwissPairs::ImpsPrintButtonClick);
    connect(m_standings->printButton(), &QPushButton::clicked, this,
            &TSwissPairs::StandingsPrintButtonClick);
}

void TSwissPairs::addPage(QWidget* widget, const QString& caption, std::function<void()> enter,
                          std::function<void()> exit, std::function<void()> readBack) {
    tabInReadingOrder(*widget);
    m_pageControl->addTab(widget, caption);
    m_pages.push_back(Page{widget, std::move(enter), std::move(exit), std::move(readBack)});
}

// The tab control and each page's grid grow with the window; everything else keeps its place.
void TSwissPairs::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const QSize growth = size() - DesignedWindow.size();
    m_pageControl->resize((DesignedPageControl.size() + growth).expandedTo(smallestPageControl()));
    const QRect used = m_pageControl->geometry();
    m_pageControl->parentWidget()->setMinimumSize(used.right() + 1, used.bottom() + 1);
    const QSize pageGrowth = m_pageControl->size() - DesignedPageControl.size();
    for (const Page& page : m_pages) {
        if (auto* gridPage = qobject_cast<GridPage*>(page.widget)) {
            gridPage->fitToGrowth(pageGrowth);
        }
    }
}

// The control the keyboard moves to is scrolled into view, whichever way the focus came.
void TSwissPairs::bringFocusIntoView(QScrollArea& scroller) {
    connect(qApp, &QApplication::focusChanged, &scroller, [&scroller](QWidget*, QWidget* now) {
        if (now != nullptr && scroller.widget()->isAncestorOf(now)) {
            // Whole, its top-left corner first where it is larger than the view; a text
            // box would otherwise be scrolled only as far as its text cursor.
            const QRect place(now->mapTo(scroller.widget(), QPoint()), now->size());
            scroller.ensureVisible(place.right(), place.bottom(), FocusMargin, FocusMargin);
            scroller.ensureVisible(place.left(), place.top(), FocusMargin, FocusMargin);
        }
    });
}

// A page whose controls stand where they were drawn (Event Setup) needs the room to their
// bottom-right corner, and the tab control its tab bar and frame round it; a grid page fits its
// grid to the height it is given, but not to less than the width it was drawn at: narrower, the
// controls beside its grid would come over its title.
QSize TSwissPairs::smallestPageControl() const {
    const int frame =
        m_pageControl->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_pageControl);
    // The pane some styles draw inside the frame is allowed for too.
    const int edge = frame + PaneMargin;
    const QSize around(2 * edge, m_pageControl->tabBar()->sizeHint().height() + 2 * edge);
    QSize needed = SmallestPageControl;
    for (const Page& page : m_pages) {
        if (qobject_cast<GridPage*>(page.widget) == nullptr) {
            const QRect controls = page.widget->childrenRect();
            needed = needed.expandedTo(QSize(controls.right() + 1, controls.bottom() + 1) + around);
        }
    }
    return needed;
}

// The page's controls are tabbed through as they are read: row by row from the top, each row
// from the left.
void TSwissPairs::tabInReadingOrder(QWidget& page) {
    std::vector<QWidget*> controls;
    for (QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->focusPolicy() & Qt::TabFocus) {
            controls.push_back(control);
        }
    }
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (std::size_t i = 1; i < controls.size(); ++i) {
        setTabOrder(controls[i - 1], controls[i]);
    }
}

// Entering a page puts the director on its first field, so that typing goes there at once.
// A message or dialog that the page's routines put up keeps the focus it has.
void TSwissPairs::focusFirstField() {
    if (QApplication::activeModalWidget() != nullptr) {
        return;
    }
    QWidget* page = shownPage();
    for (QWidget* w = page->nextInFocusChain(); w != page && page->isAncestorOf(w);
         w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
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
    updateEnabled(*this);
    const QString left = m_lastPageCaption;
    SaveCurrentPage();
    ShowCurrentPage();
    focusFirstField();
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
    m_history->record(StepKinds::madeBy(pageName(m_lastPageCaption)));
    m_session->checkpoint();
}

// A round is scored on the Raw Scores page alone, by leaving it or by its buttons; the recovery
// copy then catches up at once.
void TSwissPairs::checkpointAfter(const QString& pageCaption, const QString& button) {
    m_history->record(StepKinds::madeBy(button.isEmpty() ? pageName(pageCaption) : button));
    m_session->checkpoint(pageCaption == rawScoresCaption() ? Session::Checkpoint::AfterScoring
                                                            : Session::Checkpoint::Ordinary);
}

QString TSwissPairs::pageName(const QString& pageCaption) const {
    for (const Page& page : m_pages) {
        if (caption(m_pageControl->indexOf(page.widget)) == pageCaption) {
            return page.widget->objectName();
        }
    }
    return {};
}

void TSwissPairs::ShowCurrentPage() {
    m_shownRound = m_model->CurrentRound;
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

// A cell still open under the director's fingers is typed first, as leaving it would: Undo then
// takes back that cell, and Redo finds the history as it was unless the cell was changed.
void TSwissPairs::UndoClick() {
    commitOpenCells();
    m_history->stack().undo();
}

void TSwissPairs::RedoClick() {
    commitOpenCells();
    m_history->stack().redo();
}

void TSwissPairs::commitOpenCells() {
    for (StringGrid* grid : shownPage()->findChildren<StringGrid*>()) {
        grid->commitEditor();
    }
}

// The page shown is filled again from the event, so it holds no typing still to be read back.
void TSwissPairs::showStepped() {
    ShowCurrentPage();
    m_session->pageReadBack();
    m_session->checkpoint();
}

// The cell's page, shown for the cell's round, keeps the rest of what is typed on it; any other
// page is filled again.
void TSwissPairs::showTyped(const TypedCell& cell, const QString& text) {
    auto* page = qobject_cast<GridPage*>(shownPage());
    if (page == nullptr || shownCaption() != cell.page || m_shownRound != cell.round) {
        showStepped();
        return;
    }
    page->grid()->setCell(cell.col, cell.row, text);
    if (cell.stored) {
        m_session->pageReadBack();
    }
    m_session->checkpoint();
}

// One table, shown again with the keys as they now are.
void TSwissPairs::KeyboardShortcutsClick() {
    auto* dialog = findChild<ShortcutsDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (dialog == nullptr) {
        dialog = new ShortcutsDialog(this);
    }
    dialog->setShortcuts(WindowMenus::keyboardShortcuts(*menuBar()));
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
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

void TSwissPairs::DrawPrintReasonsClick() {
    m_printCommands->printDrawWithReasons(*m_draw);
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

bool TSwissPairs::showsPrintablePage() const {
    return qobject_cast<const GridPage*>(shownPage()) != nullptr;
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

void TSwissPairs::ExportResultsPdfClick() {
    m_exportCommands->exportResultsPdf();
}

void TSwissPairs::ExportWebSiteClick() {
    m_exportCommands->exportWebSite();
}

void TSwissPairs::PrintResultsClick() {
    m_printCommands->printResults();
}

QWidget* TSwissPairs::shownPage() const {
    const int shown = m_pageControl->currentIndex();
    return shown < 0 ? nullptr : m_pages[static_cast<std::size_t>(shown)].widget;
}

QString TSwissPairs::shownCaption() const {
    return caption(m_pageControl->currentIndex());
}

} // namespace quorvane::ui
