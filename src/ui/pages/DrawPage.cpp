#include "ui/pages/DrawPage.h"

#include "engine/Draw.h"
#include "engine/DrawExplanation.h"
#include "engine/Model.h"
#include "engine/PairRulings.h"
#include "ui/common/Controls.h"
#include "ui/common/Fonts.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/DrawReasons.h"
#include "ui/pages/EventPage.h"
#include "ui/pages/PageWidgets.h"
#include "ui/prompts/Prompts.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace quorvane::ui {

namespace {

constexpr int TableColumn = 0;
constexpr int NSColumn = 1;
constexpr int EWColumn = 2;

// Storing a draw indexes the pair records by its numbers, so a typed number must name one of
// them; the phantom's 0 is allowed, as is a pair above the event's own count.
bool isPairRecord(int number) {
    return number >= 0 && number <= MaxPairs;
}

QString tableFault(int t) {
    return DrawPage::tr("Error in pair numbers for Table %1").arg(number(t));
}

// A window of its own rather than room on the page: the reasons of a table run to a few
// sentences, which the page at its drawn size has no room for beside a grid of twelve rows.
QDialog* makeReasonsWindow(QWidget* page, QPlainTextEdit*& text) {
    auto* window = new QDialog(page);
    window->setObjectName(QStringLiteral("DrawReasonsWindow"));
    window->setWindowTitle(DrawPage::tr("Why This Draw?"));
    window->resize(480, 260);
    text = new QPlainTextEdit(window);
    text->setObjectName(QStringLiteral("DrawReasons"));
    text->setReadOnly(true);
    text->setAccessibleName(DrawPage::tr("Why This Draw?"));
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text);
    return window;
}

} // namespace

DrawPage::DrawPage(EventModel& model, Prompts& prompts, RandomSource& random, QWidget* parent)
    : GridPage(QStringLiteral("Draw"), tr("Draw"),
               {.title = QStringLiteral("DrawPageTitle"),
                .titleAt = {104, 0},
                .titleFont = sansFontPoints(18),
                .eventName = QStringLiteral("DrawEventName"),
                .eventNameAt = {464, 8},
                .eventDate = QStringLiteral("DrawEventDate"),
                .eventDateAt = {464, 32},
                .eventFont = sansFontPoints(10),
                .grid = QStringLiteral("DrawGrid"),
                .gridPlace = {16, 32, 417, 441},
                .gridFont = sansFontPoints(12),
                .print = QStringLiteral("PrintButton"),
                .printPlace = {464, 256, 121, 41}},
               parent),
      m_model(model), m_prompts(prompts), m_random(random) {
    grid()->setDefaultColWidth(60);
    grid()->setDefaultRowHeight(20);
    grid()->setFixedRows(1);
    grid()->setFixedCols(1);

    auto* setup = makeButton(this, QStringLiteral("SetupDraw"), tr("&Set up the Draw"),
                             QRect(464, 64, 121, 41));
    auto* check = makeButton(this, QStringLiteral("CheckButton"), tr("&Check the Draw"),
                             QRect(464, 112, 121, 41));
    auto* numView = makeButton(this, QStringLiteral("NumViewButton"), tr("View/Edit with &Numbers"),
                               QRect(464, 160, 121, 41));
    auto* nameView = makeButton(this, QStringLiteral("ViewNameButton"), tr("View with Na&mes"),
                                QRect(464, 208, 121, 41));
    auto* why = makeButton(this, QStringLiteral("WhyButton"), tr("&Why This Draw?"),
                           QRect(464, 304, 121, 41));
    why->setToolTip(tr("Shows why the selected table holds the pairs it holds"));
    m_printReasons = makeButton(this, QStringLiteral("PrintReasonsButton"),
                                tr("Print the Draw with &Reasons"), QRect(464, 352, 225, 41));
    m_printReasons->setToolTip(tr("Prints the draw with each table's reasons under it"));
    m_reasonsWindow = makeReasonsWindow(this, m_reasonsText);
    connect(why, &QPushButton::clicked, this, &DrawPage::WhyButtonClick);
    connect(grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DrawPage::showReasons);
    connect(setup, &QPushButton::clicked, this, &DrawPage::SetupDrawClick);
    connect(check, &QPushButton::clicked, this, &DrawPage::CheckButtonClick);
    connect(numView, &QPushButton::clicked, this, &DrawPage::NumViewButtonClick);
    connect(nameView, &QPushButton::clicked, this, &DrawPage::ViewNameButtonClick);
}

void DrawPage::DrawEnter() {
    showHeading(tr("Draw For Round %1").arg(number(m_model.CurrentRound)), m_model);

    grid()->setSize(3, m_model.NTables + 1);
    grid()->setColWidth(NSColumn, 160);
    grid()->setColWidth(EWColumn, grid()->colWidth(NSColumn));
    // The pairs' columns, which show their names in the other view.
    grid()->setNameCol(NSColumn);
    grid()->setNameCol(EWColumn);
    grid()->setCell(TableColumn, 0, tr("Table"));
    grid()->setCell(NSColumn, 0, tr("NS Pair"));
    grid()->setCell(EWColumn, 0, tr("EW Pair"));

    // setSize left every pair cell empty, which is what a round without a draw shows.
    const RoundRec& round = m_model.RoundList[m_model.CurrentRound];
    for (int t = 1; t <= m_model.NTables; ++t) {
        grid()->setCell(TableColumn, t, number(t));
        if (round.DrawDone) {
            grid()->setCell(NSColumn, t, pairNumberText(round.NSPair[t]));
            grid()->setCell(EWColumn, t, pairNumberText(round.EWPair[t]));
        }
    }
    DrawShowsNames = false;
    grid()->setEditable(true);
    showReasons();
}

std::optional<int> DrawPage::pairNumberIn(int column, int table) const {
    const auto value = pairNumberFrom(grid()->cell(column, table));
    if (!value || !isPairRecord(*value)) {
        return std::nullopt;
    }
    return value;
}

namespace {

// A table that pairs withdrawn from the field left over: nobody sits there. The pairs still
// playing must all be seated elsewhere, so it hides no one. A full field has no such table.
bool isLeftEmpty(const EventModel& model, const TableAssignment& table) {
    if (table.NS != 0 || table.EW != 0) {
        return false;
    }
    const auto* first = &model.PairList[1];
    return std::any_of(first, first + model.NPairs,
                       [&](const Pair& pair) { return !PlaysIn(pair, model.CurrentRound); });
}

} // namespace

bool DrawPage::DrawIsOK() {
    if (DrawShowsNames) {
        DrawEnter();
    }
    for (int t = 1; t <= m_model.NTables; ++t) {
        const auto ns = pairNumberIn(NSColumn, t);
        if (!ns) {
            m_prompts.showMessage(tableFault(t));
            return false;
        }
        m_model.Assignments[t].NS = *ns;
        const auto ew = pairNumberIn(EWColumn, t);
        if (!ew) {
            m_prompts.showMessage(tableFault(t));
            return false;
        }
        m_model.Assignments[t].EW = *ew;
    }
    return drawSeatsEveryPairOnce();
}

// Every pair of the event sits at exactly one table, against another pair; with an odd number
// of pairs the one left over sits out at the last table against the phantom (pair 0). The
// faults are looked for table by table (a pair against itself, then a pair of the table at a
// later one), then for a pair left out and last for the phantom away from the last table of an
// odd field; the first found is reported.
bool DrawPage::drawSeatsEveryPairOnce() {
    for (int t = 1; t <= m_model.NTables; ++t) {
        if (!isLeftEmpty(m_model, m_model.Assignments[t]) &&
            !tableHoldsTwoPairsSeatedNowhereElse(t)) {
            return false;
        }
    }
    return everyPairIsSeated() && phantomSitsOutLast();
}

bool DrawPage::tableHoldsTwoPairsSeatedNowhereElse(int t) {
    const auto& tables = m_model.Assignments;
    if (tables[t].EW == tables[t].NS) {
        m_prompts.showMessage(tr("Error: Pair %1 is playing itself at Table %2 !")
                                  .arg(number(tables[t].NS), number(t)));
        return false;
    }
    for (int u = t + 1; u <= m_model.NTables; ++u) {
        if (isLeftEmpty(m_model, tables[u])) {
            continue;
        }
        for (const int pair : {tables[t].NS, tables[t].EW}) {
            if (pair == tables[u].NS || pair == tables[u].EW) {
                m_prompts.showMessage(tr("Error: Pair %1 is playing at tables %2 & %3 !")
                                          .arg(number(pair), number(t), number(u)));
                return false;
            }
        }
    }
    return true;
}

bool DrawPage::everyPairIsSeated() {
    std::vector<char> seated(static_cast<std::size_t>(MaxPairs) + 1);
    for (int t = 1; t <= m_model.NTables; ++t) {
        seated[static_cast<std::size_t>(m_model.Assignments[t].NS)] = 1;
        seated[static_cast<std::size_t>(m_model.Assignments[t].EW)] = 1;
    }
    for (int p = 1; p <= m_model.NPairs; ++p) {
        if (!seated[static_cast<std::size_t>(p)] &&
            PlaysIn(m_model.PairList[p], m_model.CurrentRound)) {
            m_prompts.showMessage(tr("Pair %1 is not in the draw.").arg(number(p)));
            return false;
        }
    }
    return true;
}

// With every pair seated once, an even field has no seat left over, and an odd field one, at
// which the phantom must sit, at the last table.
bool DrawPage::phantomSitsOutLast() {
    const TableAssignment& last = m_model.Assignments[m_model.NTables];
    if (m_model.NPairs % 2 == 0 || last.NS == 0 || last.EW == 0) {
        return true;
    }
    m_prompts.showMessage(tr("The phantom (pair 0) must sit out at the last table, table %1.")
                              .arg(number(m_model.NTables)));
    return false;
}

void DrawPage::DrawExit() {
    if (DrawIsOK()) {
        storeTypedDraw();
    }
}

// A typed draw keeps the search's reasons only for the tables that still hold the pairs the
// search seated there; the others are marked changed by hand.
void DrawPage::storeTypedDraw() {
    RoundRec& round = m_model.RoundList[m_model.CurrentRound];
    PostDraw(m_model, round);
    if (round.Explanation) {
        markTablesChangedByHand(*round.Explanation, round, m_model.NTables);
    }
}

void DrawPage::SetupDrawClick() {
    if (!EventReady(m_model, m_prompts)) {
        return;
    }
    for (int r = 1; r < m_model.CurrentRound; ++r) {
        if (!m_model.RoundList[r].DrawDone) {
            m_prompts.showMessage(tr("Must set up draw for round %1 first.").arg(number(r)));
            return;
        }
    }
    RoundRec& round = m_model.RoundList[m_model.CurrentRound];
    if (round.DrawDone &&
        !m_prompts.askYesNo(tr("Warning: You are about to replace the previous draw for this "
                               "round!  Do you really want to do that?"))) {
        return;
    }
    const std::optional<int> basis = m_prompts.chooseDrawBasis(m_model);
    if (!basis) {
        return;
    }
    m_model.DrawBasisRound = *basis;
    const auto showMessage = [this](const std::string& message) {
        m_prompts.showMessage(text(message));
    };
    DrawExplanation explanation;
    if (MakeDraw(m_model, m_random, showMessage, &explanation)) {
        PostDraw(m_model, round);
        round.Explanation = std::move(explanation);
    }
    DrawEnter();
}

void DrawPage::CheckButtonClick() {
    if (DrawIsOK()) {
        m_prompts.showMessage(tr("The draw is OK."));
    }
}

// A faulty grid stays in the numbers view, as typed, for the director to mend: the fault has
// been reported and nothing typed is thrown away.
void DrawPage::ViewNameButtonClick() {
    if (DrawIsOK()) {
        storeTypedDraw();
        showNames();
        DrawShowsNames = true;
    }
}

namespace {

// The bye is no pair of the event, whatever name its record holds.
QString seatName(const EventModel& model, int pair) {
    return pair == 0 ? byeText() : text(model.PairList[pair].Name);
}

} // namespace

void DrawPage::showNames() {
    const RoundRec& round = m_model.RoundList[m_model.CurrentRound];
    for (int t = 1; t <= m_model.NTables; ++t) {
        grid()->setCell(NSColumn, t, seatName(m_model, round.NSPair[t]));
        grid()->setCell(EWColumn, t, seatName(m_model, round.EWPair[t]));
    }
    grid()->setEditable(false);
}

void DrawPage::WhyButtonClick() {
    showReasons();
    m_reasonsWindow->show();
    m_reasonsWindow->raise();
}

QString DrawPage::reasonsShown() const {
    const RoundRec& round = m_model.RoundList[m_model.CurrentRound];
    if (!round.DrawDone) {
        return tr("No draw has been set up for this round yet.");
    }
    QStringList reasons = drawReasonsOf(m_model, m_model.CurrentRound);
    const int t = grid()->currentIndex().row();
    if (t >= 1 && t < reasons.size()) {
        reasons = QStringList{reasons.front(), reasons.at(t)};
    }
    return reasons.join(QStringLiteral("\n\n"));
}

void DrawPage::showReasons() {
    m_reasonsText->setPlainText(reasonsShown());
}

// In the numbers view already, the grid keeps what was typed rather than losing it unasked.
void DrawPage::NumViewButtonClick() {
    if (DrawShowsNames) {
        DrawEnter();
    }
}

} // namespace quorvane::ui
