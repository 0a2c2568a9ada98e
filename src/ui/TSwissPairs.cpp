#include "ui/TSwissPairs.h"

#include "engine/EventFile.h"
#include "engine/Model.h"
#include "engine/Random.h"
#include "print/SystemPrinter.h"
#include "publish/Csv.h"
#include "publish/EventWebPage.h"
#include "publish/ResultsView.h"
#include "ui/CompactTabs.h"
#include "ui/Controls.h"
#include "ui/DrawPage.h"
#include "ui/EventPage.h"
#include "ui/ExportFiles.h"
#include "ui/Fonts.h"
#include "ui/GridKeys.h"
#include "ui/GridPage.h"
#include "ui/IMPResultsPage.h"
#include "ui/LiveResultsControl.h"
#include "ui/PagePrompts.h"
#include "ui/PaintThreads.h"
#include "ui/PairNamesPage.h"
#include "ui/PrintCommand.h"
#include "ui/ProgramInfo.h"
#include "ui/Prompts.h"
#include "ui/RawScoresPage.h"
#include "ui/Session.h"
#include "ui/Settings.h"
#include "ui/StandingsPage.h"
#include "ui/StringGrid.h"
#include "ui/SystemPath.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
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

QString DefaultFileName(const EventModel& model) {
    QString round = QString::number(model.CurrentRound);
    while (round.size() < 3) {
        round.prepend(QLatin1Char('0'));
    }
    return QStringLiteral("Swiss") + round + QStringLiteral(".sbk");
}

// The Raw Scores page is told apart by its caption, as every page is.
QString TSwissPairs::rawScoresCaption() {
    return tr("Raw Scores");
}

TSwissPairs::TSwissPairs(Prompts& prompts, RandomSource& random, QWidget* parent)
    : QMainWindow(parent), m_prompts(prompts),
      m_pagePrompts(std::make_unique<PagePrompts>(prompts)), m_random(random),
      m_model(std::make_unique<EventModel>()),
      m_session(new Session(*m_model, Settings::transient(), this)),
      m_printer(print::systemPrinter) {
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
    connectPrintButtons();
    buildRoundButtons(central);
    buildMenu();
    buildPrintMenuItems();
    buildPageKeys();
    watchForChanges();
    updateTitle();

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
    rebuildRecentMenu();
    if (const std::optional<QDateTime> left = m_session->startRecovery(recoveryFolder)) {
        offerRecovery(*left);
    }
}

// A copy that cannot be read is reported and dropped, so that it is not offered again at every
// start.
void TSwissPairs::offerRecovery(const QDateTime& left) {
    const QString question = tr("Restore the unsaved event from %1?")
                                 .arg(QLocale().toString(left, QLocale::ShortFormat));
    if (!m_prompts.askYesNo(question) ||
        reportsFailure([&] { LoadEvent(*m_model, systemPath(m_session->recoveryPath())); })) {
        m_session->discard();
        return;
    }
    m_session->restoredFromRecovery();
    ShowCurrentPage();
}

QAction* TSwissPairs::addMenuAction(QMenu* menu, const QString& name, const QString& caption,
                                    const QKeySequence& shortcut, void (TSwissPairs::*handler)()) {
    auto* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void TSwissPairs::buildMenu() {
    buildFileMenu();
    m_liveResults = new LiveResultsControl(*m_session, menuBar(), this);
    connect(this, &TSwissPairs::eventChanged, m_liveResults, &LiveResultsControl::eventChanged);
    buildHelpMenu();
}

// The menus' captions carry their mnemonics; their object names stay the plain words.
void TSwissPairs::buildFileMenu() {
    auto* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File1"));
    addMenuAction(file, QStringLiteral("Open"), tr("&Open"), QKeySequence::Open,
                  &TSwissPairs::OpenClick);
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName(QStringLiteral("OpenRecent"));
    addMenuAction(file, QStringLiteral("Save"), tr("&Save"), QKeySequence::Save,
                  &TSwissPairs::SaveClick);
    addMenuAction(file, QStringLiteral("SaveAs"), tr("Save &As"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TSwissPairs::SaveAsClick);
    buildExportMenu(file);
    file->addSeparator();
    addMenuAction(file, QStringLiteral("Quit"), tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                  &TSwissPairs::QuitClick);
    rebuildRecentMenu();
}

void TSwissPairs::buildExportMenu(QMenu* file) {
    QMenu* exportMenu = file->addMenu(tr("&Export"));
    exportMenu->setObjectName(QStringLiteral("Export"));
    auto* pdf = exportMenu->addAction(tr("PDF of this page..."));
    pdf->setObjectName(QStringLiteral("ExportPdf"));
    connect(pdf, &QAction::triggered, this, &TSwissPairs::ExportPdfClick);
    auto* webPage = exportMenu->addAction(tr("Web page of the event..."));
    webPage->setObjectName(QStringLiteral("ExportWebPage"));
    connect(webPage, &QAction::triggered, this, &TSwissPairs::ExportWebPageClick);
    auto* csv = exportMenu->addAction(tr("CSV of this page..."));
    csv->setObjectName(QStringLiteral("ExportCsv"));
    connect(csv, &QAction::triggered, this, &TSwissPairs::ExportCsvClick);
}

void TSwissPairs::buildHelpMenu() {
    auto* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    addMenuAction(help, QStringLiteral("KeyboardShortcuts"), tr("&Keyboard Shortcuts"),
                  QKeySequence::HelpContents, &TSwissPairs::KeyboardShortcutsClick);
    addMenuAction(help, QStringLiteral("About"), tr("&About Quorvane"), {},
                  &TSwissPairs::AboutClick);
}

// The tab control steps its pages with Ctrl+Tab and Ctrl+PgDn only while the focus is on its
// tabs; as window shortcuts they work from every control, a score cell included.
void TSwissPairs::buildPageKeys() {
    const auto stepPage = [this](int step) {
        const int count = m_pageControl->count();
        m_pageControl->setCurrentIndex((m_pageControl->currentIndex() + step + count) % count);
    };
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), +1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), +1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [stepPage, step] { stepPage(step); });
    }
}

void TSwissPairs::rebuildRecentMenu() {
    m_recentMenu->clear();
    const QStringList files = m_session->settings().recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        auto* action = m_recentMenu->addAction(tr("&%1 %2").arg(QString::number(i + 1), path));
        action->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    m_recentMenu->setEnabled(!files.isEmpty());
}

// Changes reach the model at the checkpoints: a page left, a round stepped, a page's button.
// Typing counts at once, as a change not yet read back.
void TSwissPairs::watchForChanges() {
    connect(m_session, &Session::stateChanged, this, [this] {
        updateTitle();
        rebuildRecentMenu();
    });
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
    m_impResults = new IMPResultsPage(*m_model, m_pageControl);
    addPage(m_impResults, tr("IMP Results"), [this] { m_impResults->IMPEnter(); });
    m_standings = new StandingsPage(*m_model, m_pageControl);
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
    if (!settleUnsavedChanges()) {
        event->ignore();
        return;
    }
    m_session->settings().setWindowGeometry(saveGeometry());
    m_session->settings().sync();
    QMainWindow::closeEvent(event);
}

bool TSwissPairs::settleUnsavedChanges() {
    m_session->checkpoint();
    if (!m_session->isModified()) {
        return true;
    }
    switch (m_prompts.askSaveChanges(
        tr("The event has changes that have not been saved. Save them first?"))) {
    case SaveChoice::Save:
        return saveEvent(false);
    case SaveChoice::Discard:
        m_session->discard();
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

// Once the event has a file, Save writes to it without asking, as a director saving between
// rounds expects; Save As, or Save before there is a file, asks where. A failure of the file is
// shown as an error and ends the command without the success message.
// The file is chosen before the page is read back, so that a cancelled dialog changes nothing.
bool TSwissPairs::saveEvent(bool chooseFile) {
    QString path = m_session->currentFile();
    if (chooseFile || path.isEmpty()) {
        const std::optional<QString> file = m_prompts.chooseFile(
            {FileDialogKind::Save, m_session->startFolder(), DefaultFileName(*m_model)});
        if (!file) {
            return false;
        }
        path = *file;
    }
    readBackShownPage();
    if (reportsFailure([&] { SaveEvent(*m_model, systemPath(path)); })) {
        return false;
    }
    m_session->savedTo(path);
    m_prompts.showMessage(tr("OK, all information has been saved to %1").arg(path));
    return true;
}

void TSwissPairs::SaveClick() {
    saveEvent(false);
}

void TSwissPairs::SaveAsClick() {
    saveEvent(true);
}

void TSwissPairs::OpenClick() {
    if (!settleUnsavedChanges()) {
        return;
    }
    const std::optional<QString> file = m_prompts.chooseFile(
        {FileDialogKind::Open, m_session->startFolder(), DefaultFileName(*m_model)});
    if (!file) {
        m_prompts.showMessage(tr("No information reloaded."));
        return;
    }
    loadEventFile(*file);
}

bool TSwissPairs::openEventFile(const QString& path) {
    return settleUnsavedChanges() && loadEventFile(path);
}

// On a failure the model and the page keep what they had, as the reader changes nothing then.
bool TSwissPairs::loadEventFile(const QString& path) {
    if (reportsFailure([&] { LoadEvent(*m_model, systemPath(path)); })) {
        return false;
    }
    m_session->loadedFrom(path);
    m_prompts.showMessage(tr("OK, all information has been reloaded from %1").arg(path));
    ShowCurrentPage();
    return true;
}

void TSwissPairs::openRecentFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        m_session->settings().removeRecentFile(path);
        rebuildRecentMenu();
        m_prompts.showMessage(tr("The file %1 no longer exists; it has been taken off the list "
                                 "of recent files.")
                                  .arg(path));
        return;
    }
    openEventFile(path);
}

// The event file's errors are complete sentences naming the file and the line.
bool TSwissPairs::reportsFailure(const std::function<void()>& fileOperation) {
    try {
        fileOperation();
    } catch (const std::exception& failure) {
        m_prompts.reportError(QString::fromStdString(failure.what()));
        return true;
    }
    return false;
}

void TSwissPairs::KeyboardShortcutsClick() {
    QString text = tr("Keyboard shortcuts") + QStringLiteral("\n\n");
    for (const QAction* action : findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty()) {
            text += action->shortcut().toString(QKeySequence::NativeText) + QStringLiteral("\t") +
                    action->text().remove(QLatin1Char('&')) + QStringLiteral("\n");
        }
    }
    text += tr("Ctrl+Tab, Ctrl+PgDown\tNext page\n"
               "Ctrl+Shift+Tab, Ctrl+PgUp\tPrevious page\n"
               "Alt+underlined letter\tOpen a menu\n"
               "Tab, Shift+Tab\tNext or previous cell or control\n"
               "Typing, F2\tEdit a cell\n"
               "Return\tKeep the cell typed and go to the one below\n"
               "Escape\tUndo the cell being typed, or close a box\n"
               "Space\tPress the button that has the focus");
    m_prompts.showMessage(text);
}

void TSwissPairs::AboutClick() {
    m_prompts.showMessage(aboutText());
}

void TSwissPairs::setPrinterSource(PrinterSource printer) {
    m_printer = std::move(printer);
}

void TSwissPairs::NameListPrintClick() {
    printOnPrinter(printJobOf(*m_pairNames, printEventFont()));
}

void TSwissPairs::DrawPrintClick() {
    printOnPrinter(printJobOf(*m_draw, printEventFont()));
}

void TSwissPairs::RawPrintButtonClick() {
    printOnPrinter(printJobOf(*m_rawScores, printEventFont()));
}

void TSwissPairs::ImpsPrintButtonClick() {
    printOnPrinter(printJobOf(*m_impResults, printEventFont()));
}

void TSwissPairs::StandingsPrintButtonClick() {
    printOnPrinter(printJobOf(*m_standings, printEventFont()));
}

void TSwissPairs::printOnPrinter(const PrintJob& job) {
    printGridPage(m_printer, m_prompts, *m_model, job);
}

// Every page prints the event name and date in the font of the IMP Results page's event-name
// label, whatever its own labels use.
QFont TSwissPairs::printEventFont() const {
    return m_impResults->eventNameLabel()->font();
}

// Placed before Quit, so the File menu keeps its last item. Ctrl+P does what the Print button
// of the page shown does, straight to the default printer; choosing a printer is a menu item.
void TSwissPairs::buildPrintMenuItems() {
    auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("File1"));
    QAction* quit = file->findChild<QAction*>(QStringLiteral("Quit"));
    auto* page = new QAction(tr("Print &This Page"), file);
    page->setObjectName(QStringLiteral("PrintPage"));
    page->setShortcut(QKeySequence::Print);
    connect(page, &QAction::triggered, this, &TSwissPairs::PrintPageClick);
    auto* preview = new QAction(tr("Print Pre&view..."), file);
    preview->setObjectName(QStringLiteral("PrintPreview"));
    connect(preview, &QAction::triggered, this, &TSwissPairs::PrintPreviewClick);
    auto* print = new QAction(tr("&Print..."), file);
    print->setObjectName(QStringLiteral("PrintWithDialog"));
    connect(print, &QAction::triggered, this, &TSwissPairs::PrintClick);
    file->insertActions(quit, {page, preview, print});
    file->insertSeparator(quit);
}

std::optional<PrintJob> TSwissPairs::shownPagePrintJob() const {
    const QWidget* shown = m_pageControl->currentWidget();
    if (shown == m_pairNames) {
        return printJobOf(*m_pairNames, printEventFont());
    }
    if (shown == m_draw) {
        return printJobOf(*m_draw, printEventFont());
    }
    if (shown == m_rawScores) {
        return printJobOf(*m_rawScores, printEventFont());
    }
    if (shown == m_impResults) {
        return printJobOf(*m_impResults, printEventFont());
    }
    if (shown == m_standings) {
        return printJobOf(*m_standings, printEventFont());
    }
    return std::nullopt;
}

void TSwissPairs::PrintPreviewClick() {
    printShownPage(previewPrintJob);
}

// A score still being typed is printed as typed, as it is exported, though the key leaves the
// focus in the cell.
void TSwissPairs::PrintPageClick() {
    if (auto* page = qobject_cast<GridPage*>(m_pageControl->currentWidget())) {
        page->grid()->commitEditor();
        page->printButton()->click();
    } else {
        m_prompts.showMessage(tr("This page has no table to print."));
    }
}

void TSwissPairs::PrintClick() {
    printShownPage(printWithDialog);
}

void TSwissPairs::printShownPage(PrintDialogCommand command) {
    if (auto* page = qobject_cast<GridPage*>(m_pageControl->currentWidget())) {
        page->grid()->commitEditor();
    }
    if (const std::optional<PrintJob> job = shownPagePrintJob()) {
        command(this, m_prompts, *m_model, *job);
    } else {
        m_prompts.showMessage(tr("This page has no table to print."));
    }
}

// The grid as the page shows it, a score still being typed included.
GridPage* TSwissPairs::shownGridPageToExport() {
    auto* page = qobject_cast<GridPage*>(m_pageControl->currentWidget());
    if (page == nullptr) {
        m_prompts.showMessage(tr("This page has no table to export."));
        return nullptr;
    }
    page->grid()->commitEditor();
    return page;
}

// An exported file is proposed under the event file's name, with the page's caption where it
// is one page's, in the folder the event files are chosen from.
std::optional<QString> TSwissPairs::chooseExportFile(const QString& ending) {
    const QString name = QFileInfo(DefaultFileName(*m_model)).completeBaseName() + ending;
    return m_prompts.chooseFile({FileDialogKind::Export, m_session->startFolder(), name});
}

QString TSwissPairs::shownCaption() const {
    return caption(m_pageControl->currentIndex());
}

// The page's printout, laid out exactly as the Print button prints it, into a PDF file.
void TSwissPairs::ExportPdfClick() {
    if (shownGridPageToExport() == nullptr) {
        return;
    }
    const std::optional<PrintJob> job = shownPagePrintJob();
    const std::optional<QString> file =
        chooseExportFile(QLatin1Char(' ') + shownCaption() + QStringLiteral(".pdf"));
    if (!job || !file) {
        return;
    }
    const PrintOutcome outcome = printJobToPdf(*job, *m_model, *file);
    if (outcome.succeeded) {
        m_prompts.showMessage(outcome.message);
    } else {
        m_prompts.reportError(outcome.message);
    }
}

// The web page shows the event as Save would write it: the page shown read back first, so
// scores just typed are in it.
void TSwissPairs::ExportWebPageClick() {
    readBackShownPage();
    const int last = publish::lastScoredRound(*m_model);
    if (last == 0) {
        m_prompts.showMessage(nothingScoredMessage());
        return;
    }
    exportToFile(
        QStringLiteral(".html"), [&] { return publish::eventWebPage(*m_model, last); },
        tr("OK, the web page of the event has been written to %1"));
}

void TSwissPairs::ExportCsvClick() {
    const GridPage* page = shownGridPageToExport();
    if (page == nullptr) {
        return;
    }
    exportToFile(
        QLatin1Char(' ') + shownCaption() + QStringLiteral(".csv"),
        [&] { return publish::csvText(gridRows(*page->grid())); },
        tr("OK, the %1 page has been written to %2").arg(shownCaption()));
}

void TSwissPairs::exportToFile(const QString& ending, const std::function<std::string()>& bytes,
                               const QString& confirmation) {
    const std::optional<QString> file = chooseExportFile(ending);
    if (!file) {
        return;
    }
    try {
        writeExportFile(*file, bytes());
    } catch (const ExportError& failure) {
        m_prompts.reportError(QString::fromStdString(failure.what()));
        return;
    }
    m_prompts.showMessage(confirmation.arg(*file));
}

} // namespace quorvane::ui
