#include "ui/TSwissPairs.h"

#include "engine/EventFile.h"
#include "engine/Model.h"
#include "engine/Random.h"
#include "print/SystemPrinter.h"
#include "ui/CompactTabs.h"
#include "ui/Controls.h"
#include "ui/DrawPage.h"
#include "ui/EventPage.h"
#include "ui/Fonts.h"
#include "ui/IMPResultsPage.h"
#include "ui/PaintThreads.h"
#include "ui/PairNamesPage.h"
#include "ui/PrintCommand.h"
#include "ui/Prompts.h"
#include "ui/RawScoresPage.h"
#include "ui/StandingsPage.h"
#include "ui/StringGrid.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

namespace quorvane::ui {

namespace {

constexpr qsizetype MaxCaptionLength = 255;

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
    keepPaintingOnFewThreads();
    buildMenu();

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
    auto* quit = file->addAction(QStringLiteral("Quit"));
    quit->setObjectName(QStringLiteral("Quit"));
    connect(quit, &QAction::triggered, this, &TSwissPairs::QuitClick);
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

void TSwissPairs::setPrinterSource(PrinterSource printer) {
    m_printer = std::move(printer);
}

void TSwissPairs::NameListPrintClick() {
    printGrid(*m_pairNames->grid(), *m_pairNames->titleLabel(), {print::taRightJustify},
              print::taLeftJustify, QStringLiteral("OK, the list of pairs has been printed."));
}

// The pair columns hold names or numbers, whichever view the page shows.
void TSwissPairs::DrawPrintClick() {
    const print::TAlignment pairs =
        m_draw->drawShowsNames() ? print::taLeftJustify : print::taRightJustify;
    printGrid(*m_draw->grid(), *m_draw->titleLabel(), {print::taRightJustify, pairs, pairs},
              print::taLeftJustify, QStringLiteral("OK, the draw has been printed."));
}

void TSwissPairs::RawPrintButtonClick() {
    printGrid(*m_rawScores->grid(), *m_rawScores->titleLabel(), {}, print::taRightJustify,
              QStringLiteral("OK, table of raw scores has been printed."));
}

void TSwissPairs::ImpsPrintButtonClick() {
    printGrid(*m_impResults->grid(), *m_impResults->titleLabel(), {print::taLeftJustify},
              print::taRightJustify, QStringLiteral("OK, IMP table has been printed."));
}

void TSwissPairs::StandingsPrintButtonClick() {
    printGrid(*m_standings->grid(), *m_standings->titleLabel(), {print::taLeftJustify},
              print::taRightJustify, QStringLiteral("OK, Victory point table has been printed."));
}

// Every page prints the event name and date in the font of the IMP Results page's event-name
// label, whatever its own labels use.
void TSwissPairs::printGrid(const StringGrid& grid, const QLabel& title,
                            const std::vector<print::TAlignment>& leading, print::TAlignment others,
                            const QString& confirmation) {
    printGridPage(m_printer, m_prompts, *m_model, m_impResults->eventNameLabel()->font(),
                  {grid, title, columnAlignments(grid.colCount(), leading, others), confirmation});
}

} // namespace quorvane::ui
