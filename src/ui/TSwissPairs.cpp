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
#include "ui/IMPResultsPage.h"
#include "ui/PairNamesPage.h"
#include "ui/PrintCommand.h"
#include "ui/Prompts.h"
#include "ui/RawScoresPage.h"
#include "ui/StandingsPage.h"
#include "ui/StringGrid.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

namespace quorvane::ui {

namespace {

constexpr qsizetype MaxCaptionLength = 255;

// An exported file is proposed under the event file's name with its own ending.
QString exportFileName(const EventModel& model, const QString& ending) {
    return QFileInfo(DefaultFileName(model)).completeBaseName() + ending;
}

// File names are handed to the engine in the system's own encoding of file names.
std::string systemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

QString DefaultFileName(const EventModel& model) {
    QString round = QString::number(model.CurrentRound);
    while (round.size() < 3) {
        round.prepend(QLatin1Char('0'));
    }
    return QStringLiteral("Swiss") + round + QStringLiteral(".sbk");
}

TSwissPairs::TSwissPairs(Prompts& prompts, RandomSource& random, QWidget* parent)
    : QMainWindow(parent), m_prompts(prompts), m_random(random),
      m_model(std::make_unique<EventModel>()), m_printer(print::systemPrinter) {
    setObjectName(QStringLiteral("SwissPairs"));
    setWindowTitle(QStringLiteral("Quorvane Scoring Program"));
    setGeometry(118, 117, 772, 589);
    setFont(sansFont(11));
    buildMenu();
    buildPrintMenuItems();

    auto* central = new QWidget(this);
    setCentralWidget(central);
    m_pageControl = new QTabWidget(central);
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    m_pageControl->setGeometry(32, 16, 697, 521);
    makeTabsCompact(m_pageControl);
    buildPages();
    connectPrintButtons();
    buildRoundButtons(central);

    connect(m_pageControl, &QTabWidget::currentChanged, this, &TSwissPairs::PageControl1Change);
    // Focus arriving from a message box is no arrival from outside: the box is another window.
    // The routine runs once the event in hand is done, because Qt moves the focus out of the
    // tab control and back while it swaps the pages, before it reports the change of page.
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (isInPageControl(now) && !isInPageControl(old) &&
                (old == nullptr || old->window() == this)) {
                QMetaObject::invokeMethod(this, &TSwissPairs::PageControl1Enter,
                                          Qt::QueuedConnection);
            }
        });
}

// The pages are destroyed after this window has stopped being one, and their focus moves
// must not reach it then.
TSwissPairs::~TSwissPairs() {
    disconnect(m_focusWatch);
}

void TSwissPairs::buildMenu() {
    auto* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("File1"));
    auto* open = file->addAction(QStringLiteral("Open"));
    open->setObjectName(QStringLiteral("Open"));
    connect(open, &QAction::triggered, this, &TSwissPairs::OpenClick);
    auto* save = file->addAction(QStringLiteral("Save"));
    save->setObjectName(QStringLiteral("Save"));
    connect(save, &QAction::triggered, this, &TSwissPairs::SaveClick);
    buildExportMenu(file);
    auto* quit = file->addAction(QStringLiteral("Quit"));
    quit->setObjectName(QStringLiteral("Quit"));
    connect(quit, &QAction::triggered, this, &TSwissPairs::QuitClick);
}

void TSwissPairs::buildExportMenu(QMenu* file) {
    QMenu* exportMenu = file->addMenu(QStringLiteral("Export"));
    exportMenu->setObjectName(QStringLiteral("Export"));
    auto* pdf = exportMenu->addAction(QStringLiteral("PDF of this page..."));
    pdf->setObjectName(QStringLiteral("ExportPdf"));
    connect(pdf, &QAction::triggered, this, &TSwissPairs::ExportPdfClick);
    auto* webPage = exportMenu->addAction(QStringLiteral("Web page of the event..."));
    webPage->setObjectName(QStringLiteral("ExportWebPage"));
    connect(webPage, &QAction::triggered, this, &TSwissPairs::ExportWebPageClick);
    auto* csv = exportMenu->addAction(QStringLiteral("CSV of this page..."));
    csv->setObjectName(QStringLiteral("ExportCsv"));
    connect(csv, &QAction::triggered, this, &TSwissPairs::ExportCsvClick);
}

void TSwissPairs::buildRoundButtons(QWidget* central) {
    // Made after the tab control so they lie over its row of tabs; in the window's tab order
    // Next Round comes before Previous Round.
    auto* previous = makeButton(central, QStringLiteral("PreviousRound"),
                                QStringLiteral("Previous Round"), QRect(424, 8, 89, 25));
    auto* next = makeButton(central, QStringLiteral("NextRound"), QStringLiteral("Next Round"),
                            QRect(520, 8, 89, 25));
    setTabOrder(m_pageControl, next);
    setTabOrder(next, previous);
    connect(previous, &QPushButton::clicked, this, &TSwissPairs::PreviousRoundClick);
    connect(next, &QPushButton::clicked, this, &TSwissPairs::NextRoundClick);
}

// The pages in their order on the tab control, each with its entry and exit routine.
void TSwissPairs::buildPages() {
    m_event = new EventPage(*m_model, m_prompts, m_pageControl);
    addPage(
        m_event, QStringLiteral("Event Setup"), [this] { m_event->EventEnter(); },
        [this] { m_event->EventExit(); });
    m_pairNames = new PairNamesPage(*m_model, m_pageControl);
    addPage(
        m_pairNames, QStringLiteral("Pair Names"), [this] { m_pairNames->PairNamesEnter(); },
        [this] { m_pairNames->PairNamesExit(); });
    m_draw = new DrawPage(*m_model, m_prompts, m_random, m_pageControl);
    addPage(
        m_draw, QStringLiteral("Draw"), [this] { m_draw->DrawEnter(); },
        [this] { m_draw->DrawExit(); });
    m_rawScores = new RawScoresPage(*m_model, m_prompts, m_random, m_pageControl);
    addPage(
        m_rawScores, QStringLiteral("Raw Scores"), [this] { m_rawScores->RawEnter(); },
        [this] { m_rawScores->RawExit(); });
    m_impResults = new IMPResultsPage(*m_model, m_pageControl);
    addPage(m_impResults, QStringLiteral("IMP Results"), [this] { m_impResults->IMPEnter(); });
    m_standings = new StandingsPage(*m_model, m_pageControl);
    addPage(m_standings, QStringLiteral("Standings"), [this] { m_standings->StandingsEnter(); });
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
                          std::function<void()> exit) {
    m_pageControl->addTab(widget, caption);
    m_pages.push_back(Page{widget, std::move(enter), std::move(exit)});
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
    SaveCurrentPage();
    ShowCurrentPage();
    m_lastPageCaption = caption(m_pageControl->currentIndex()).left(MaxCaptionLength);
}

// Pages are told apart by their captions; every page whose caption matches is run, so the
// captions must stay distinct.
void TSwissPairs::SaveCurrentPage() {
    const QString left = m_lastPageCaption; // the exit routines' messages may move the focus
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        const Page& page = m_pages[i];
        if (page.exit && caption(static_cast<int>(i)) == left) {
            for (StringGrid* grid : page.widget->findChildren<StringGrid*>()) {
                grid->commitEditor();
            }
            page.exit();
        }
    }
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
        m_prompts.showMessage(QStringLiteral("Cannot go earlier than round 1!"));
        return;
    }
    stepRound(-1);
}

void TSwissPairs::NextRoundClick() {
    if (m_model->CurrentRound >= m_model->NRoundsToPlay) {
        m_prompts.showMessage(QStringLiteral("No more rounds left to play!"));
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
}

void TSwissPairs::QuitClick() {
    close();
}

// A failure of the file is shown as an error and ends the command: no success message, and on
// Open the page keeps what it shows, as the model is unchanged.
void TSwissPairs::SaveClick() {
    const std::optional<QString> file = m_prompts.chooseFile(DefaultFileName(*m_model));
    if (!file) {
        return;
    }
    if (!reportsFailure([&] { SaveEvent(*m_model, systemPath(*file)); })) {
        m_prompts.showMessage(QStringLiteral("OK, all information has been saved to ") + *file);
    }
}

void TSwissPairs::OpenClick() {
    const std::optional<QString> file = m_prompts.chooseFile(DefaultFileName(*m_model));
    if (!file) {
        m_prompts.showMessage(QStringLiteral("No information reloaded."));
        return;
    }
    if (!reportsFailure([&] { LoadEvent(*m_model, systemPath(*file)); })) {
        m_prompts.showMessage(QStringLiteral("OK, all information has been reloaded from ") +
                              *file);
        ShowCurrentPage();
    }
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

// The grid as the page shows it, a score still being typed included; the Event Setup page has
// none, which is said.
GridPage* TSwissPairs::shownGridPageToExport() {
    auto* page = qobject_cast<GridPage*>(m_pageControl->currentWidget());
    if (page == nullptr) {
        m_prompts.showMessage(
            QStringLiteral("The %1 page has no grid to export.").arg(shownCaption()));
        return nullptr;
    }
    page->grid()->commitEditor();
    return page;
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
    const std::optional<QString> file = m_prompts.chooseFile(
        exportFileName(*m_model, QLatin1Char(' ') + shownCaption() + QStringLiteral(".pdf")));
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

// The web page shows the event as the model holds it, like Save, without first reading back
// the page shown.
void TSwissPairs::ExportWebPageClick() {
    const int last = publish::lastScoredRound(*m_model);
    if (last == 0) {
        m_prompts.showMessage(nothingScoredMessage());
        return;
    }
    exportToFile(
        exportFileName(*m_model, QStringLiteral(".html")),
        [&] { return publish::eventWebPage(*m_model, last); },
        QStringLiteral("OK, the web page of the event has been written to "));
}

void TSwissPairs::ExportCsvClick() {
    const GridPage* page = shownGridPageToExport();
    if (page == nullptr) {
        return;
    }
    exportToFile(
        exportFileName(*m_model, QLatin1Char(' ') + shownCaption() + QStringLiteral(".csv")),
        [&] { return publish::csvText(gridRows(*page->grid())); },
        QStringLiteral("OK, the %1 page has been written to ").arg(shownCaption()));
}

void TSwissPairs::exportToFile(const QString& proposedName,
                               const std::function<std::string()>& bytes,
                               const QString& confirmation) {
    const std::optional<QString> file = m_prompts.chooseFile(proposedName);
    if (!file) {
        return;
    }
    try {
        writeExportFile(*file, bytes());
    } catch (const ExportError& failure) {
        m_prompts.reportError(QString::fromStdString(failure.what()));
        return;
    }
    m_prompts.showMessage(confirmation + *file);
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

// Placed before Quit, so the File menu keeps its last item.
void TSwissPairs::buildPrintMenuItems() {
    auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("File1"));
    QAction* quit = file->findChild<QAction*>(QStringLiteral("Quit"));
    auto* preview = new QAction(QStringLiteral("Print Pre&view..."), file);
    preview->setObjectName(QStringLiteral("PrintPreview"));
    connect(preview, &QAction::triggered, this, &TSwissPairs::PrintPreviewClick);
    auto* print = new QAction(QStringLiteral("&Print..."), file);
    print->setObjectName(QStringLiteral("PrintWithDialog"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &TSwissPairs::PrintClick);
    file->insertActions(quit, {preview, print});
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

void TSwissPairs::PrintClick() {
    printShownPage(printWithDialog);
}

void TSwissPairs::printShownPage(PrintDialogCommand command) {
    if (const std::optional<PrintJob> job = shownPagePrintJob()) {
        command(this, m_prompts, *m_model, *job);
    } else {
        m_prompts.showMessage(QStringLiteral("This page has no table to print."));
    }
}

} // namespace quorvane::ui
