#include "ui/pages/RawScoresPage.h"

#include "engine/Model.h"
#include "engine/PossibleScores.h"
#include "engine/Rulings.h"
#include "engine/ScoreCells.h"
#include "engine/Scoring.h"
#include "ui/common/Controls.h"
#include "ui/common/Fonts.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/PageWidgets.h"
#include "ui/pages/ScoreCellValidator.h"
#include "ui/prompts/Prompts.h"

#include <QPushButton>
#include <QStringList>

namespace quorvane::ui {

namespace {

// Rows 0..2 hold the board numbers, the datums and the column headings; columns 0..2 the
// table and its two pairs. Board position b is column b + 2, table t is row t + 2.
constexpr int HeadingCount = 3;
constexpr int BoardRow = 0;
constexpr int DatumRow = 1;

// The engine's words for a board's vulnerability, listed here for the translators.
[[maybe_unused]] constexpr const char* VulnerabilityTexts[] = {
    QT_TRANSLATE_NOOP("quorvane::ui::RawScoresPage", "none vulnerable"),
    QT_TRANSLATE_NOOP("quorvane::ui::RawScoresPage", "NS vulnerable"),
    QT_TRANSLATE_NOOP("quorvane::ui::RawScoresPage", "EW vulnerable"),
    QT_TRANSLATE_NOOP("quorvane::ui::RawScoresPage", "both vulnerable")};

// A ruled cell shows its ruling as typed; a score is shown with the shared texts of number(),
// as the largest event's 32,000 cells would otherwise each make a text of their own.
QString cellText(const RoundRec& round, int t, int b) {
    if (RulingAt(round.Rulings, t, b) != nullptr) {
        return text(CellText(round, t, b));
    }
    const int score = round.RawScore[t][b];
    return score == MissingScore ? QString() : number(score);
}

} // namespace

RawScoresPage::RawScoresPage(EventModel& model, Prompts& prompts, RandomSource& random,
                             QWidget* parent)
    : GridPage(QStringLiteral("RawScores"), tr("Raw Scores"),
               {.title = QStringLiteral("RawScorePageTitle"),
                .titleAt = {16, 0},
                .titleFont = sansFont(24),
                .eventName = QStringLiteral("RawEventName"),
                .eventNameAt = {544, 8},
                .eventDate = QStringLiteral("RawEventDate"),
                .eventDateAt = {544, 24},
                .eventFont = sansFont(13),
                .grid = QStringLiteral("PairNScoreGrid"),
                .gridPlace = {8, 32, 521, 433},
                .gridFont = sansFont(13),
                .print = QStringLiteral("RawPrintButton"),
                .printPlace = {544, 120, 121, 41}},
               parent),
      m_model(model), m_prompts(prompts), m_random(random) {
    grid()->setDefaultColWidth(40);
    grid()->setDefaultRowHeight(24);
    grid()->setFixedRows(HeadingCount);
    grid()->setFixedCols(HeadingCount);
    grid()->setEditable(true);
    grid()->setEditorValidator(new ScoreCellValidator(this));
    connect(grid(), &StringGrid::cellTyped, this,
            [this](int c, int r, const QString&) { markTypedScore(c, r); });

    auto* datums = makeButton(this, QStringLiteral("RawScoresDatumButton"), tr("Compute &Datums"),
                              QRect(544, 72, 121, 41));
    m_randomScores = makeButton(this, QStringLiteral("RandomScores"), tr("&Random Scores"),
                                QRect(544, 272, 121, 41));
    m_randomScores->setVisible(false);
    connect(datums, &QPushButton::clicked, this, &RawScoresPage::RawScoresDatumButtonClick);
    connect(m_randomScores, &QPushButton::clicked, this, &RawScoresPage::RandomScoresClick);
}

void RawScoresPage::RawEnter() {
    showHeading(tr("NS Raw Scores and Datums For Round %1").arg(number(m_model.CurrentRound)),
                m_model);
    m_randomScores->setVisible(m_model.Debugging);

    grid()->setSize(m_model.NBdsPerRound + HeadingCount, m_model.NTables + HeadingCount);
    LoadRawFromRoundList();
    grid()->setCell(2, BoardRow, tr("Board:"));
    grid()->setCell(2, DatumRow, tr("Datum:"));
    grid()->setCell(0, 2, tr("Table"));
    grid()->setCell(1, 2, tr("NS Pair"));
    grid()->setCell(2, 2, tr("EW Pair"));
    noteGridAgrees();
}

void RawScoresPage::LoadRawFromRoundList() {
    const RoundRec& round = m_model.RoundList[m_model.CurrentRound];
    for (int c = 0; c < HeadingCount; ++c) {
        grid()->setColWidth(c, 60);
    }
    for (int b = 1; b <= m_model.NBdsPerRound; ++b) {
        grid()->setCell(b + 2, BoardRow, number(round.FirstBoard + b - 1));
    }
    for (int t = 1; t <= m_model.NTables; ++t) {
        grid()->setCell(0, t + 2, number(t));
        grid()->setCell(1, t + 2, pairNumberText(round.NSPair[t]));
        grid()->setCell(2, t + 2, pairNumberText(round.EWPair[t]));
        // Nothing is played at the bye table: its cells stay empty and take no typing, and
        // whatever its scores hold is neither shown nor scored.
        const bool bye = IsByeTable(round, t);
        grid()->setRowLocked(t + 2, bye);
        for (int b = 1; b <= m_model.NBdsPerRound; ++b) {
            grid()->setCell(b + 2, t + 2, bye ? QString() : cellText(round, t, b));
        }
    }
    for (int b = 1; b <= m_model.NBdsPerRound; ++b) {
        grid()->setCell(b + 2, DatumRow, round.DatumsDone ? number(round.Datum[b]) : QString());
    }
    for (const ScoreCell& cell : impossibleScores(m_model, round)) {
        grid()->setCellNote(
            cell.board + 2, cell.table + 2,
            impossibleScoreText(round.RawScore[cell.table][cell.board], cell.board));
    }
}

// Only the board's place in the cycle of 16 counts for its vulnerability, as the engine takes
// it; so taken, a first board read from a file, which may be any number, cannot overflow.
int RawScoresPage::boardInCycle(int board) const {
    return m_model.RoundList[m_model.CurrentRound].FirstBoard % 16 + board - 1;
}

QString RawScoresPage::impossibleScoreText(int score, int board) const {
    const RoundRec& round = m_model.RoundList[m_model.CurrentRound];
    const Vulnerability vulnerability = boardVulnerability(boardInCycle(board));
    return tr("No deal scores %1 for North-South on board %2 (%3)")
        .arg(number(score), number(round.FirstBoard + board - 1),
             tr(vulnerabilityWords(vulnerability)));
}

// A score typed is marked at once when no deal gives it, and unmarked once mended.
void RawScoresPage::markTypedScore(int c, int r) {
    const int table = r - HeadingCount + 1;
    const int board = c - HeadingCount + 1;
    if (table < 1 || board < 1) {
        return;
    }
    const std::optional<int> score = numberFrom(grid()->cell(c, r));
    const bool impossible = score && !isPossibleScore(*score, boardInCycle(board));
    grid()->setCellNote(c, r, impossible ? impossibleScoreText(*score, board) : QString());
}

void RawScoresPage::readScores() {
    if (gridAgrees()) {
        return;
    }
    RoundRec& round = m_model.RoundList[m_model.CurrentRound];
    for (int t = 1; t <= m_model.NTables; ++t) {
        if (IsByeTable(round, t)) {
            continue;
        }
        for (int b = 1; b <= m_model.NBdsPerRound; ++b) {
            // A text the cell's validator would not have let through (one written into the
            // grid by other means than typing) is no score.
            if (!EnterCell(round, t, b, grid()->cell(b + 2, t + 2).toStdString())) {
                EnterCell(round, t, b, {});
            }
        }
    }
    noteGridAgrees();
}

// The cells by table and board number, "table 4 board 2, table 4 board 3"; past the first
// MostCellsNamed the rest are counted, so that a round hardly begun still fits on the screen.
QString RawScoresPage::cellNames(const std::vector<ScoreCell>& cells) const {
    const RoundRec& round = m_model.RoundList[m_model.CurrentRound];
    QStringList names;
    for (std::size_t i = 0; i < cells.size() && i < MostCellsNamed; ++i) {
        names << tr("table %1 board %2")
                     .arg(number(cells[i].table), number(round.FirstBoard + cells[i].board - 1));
    }
    const QString named = names.join(tr(", "));
    if (cells.size() <= MostCellsNamed) {
        return named;
    }
    return tr("%1 and %2 more").arg(named, QString::number(cells.size() - MostCellsNamed));
}

void RawScoresPage::noteGridAgrees() {
    m_agreement = Agreement{m_model.CurrentRound, grid()->revision()};
}

bool RawScoresPage::gridAgrees() const {
    return m_agreement && m_agreement->round == m_model.CurrentRound &&
           m_agreement->revision == grid()->revision();
}

bool RawScoresPage::storeTypedCell(int c, int r) {
    const int table = r - 2;
    const int board = c - 2;
    if (table < 1 || table > m_model.NTables || board < 1 || board > m_model.NBdsPerRound) {
        return false;
    }
    RoundRec& round = m_model.RoundList[m_model.CurrentRound];
    if (!EnterCell(round, table, board, grid()->cell(c, r).toStdString())) {
        EnterCell(round, table, board, {});
    }
    return true;
}

bool RawScoresPage::RawAllScoresEntered() {
    readScores();
    const std::vector<ScoreCell> missing =
        missingScores(m_model, m_model.RoundList[m_model.CurrentRound]);
    if (missing.size() == 1) {
        m_prompts.showMessage(tr("1 score missing: %1").arg(cellNames(missing)));
    } else if (!missing.empty()) {
        m_prompts.showMessage(
            tr("%1 scores missing: %2").arg(QString::number(missing.size()), cellNames(missing)));
    }
    return missing.empty();
}

// The page shows what scoring found, also when it stays shown (read back to be saved).
// Every score no deal gives, and not kept yet, is named in one message; in a round otherwise
// complete, each is then kept as an adjusted score only on the director's Yes, asked once for
// that score in that cell.
bool RawScoresPage::impossibleScoresKept(bool askToKeep) {
    const int r = m_model.CurrentRound;
    const RoundRec& round = m_model.RoundList[r];
    std::vector<ScoreCell> unkept;
    for (const ScoreCell& cell : impossibleScores(m_model, round)) {
        if (!m_keptScores.contains(
                {r, cell.table, cell.board, round.RawScore[cell.table][cell.board]})) {
            unkept.push_back(cell);
        }
    }
    if (unkept.empty()) {
        return true;
    }
    if (unkept.size() == 1) {
        m_prompts.showMessage(tr("1 score no deal can give: %1").arg(cellNames(unkept)));
    } else {
        m_prompts.showMessage(tr("%1 scores no deal can give: %2")
                                  .arg(QString::number(unkept.size()), cellNames(unkept)));
    }
    bool allKept = askToKeep;
    for (std::size_t i = 0; askToKeep && i < unkept.size(); ++i) {
        const ScoreCell& cell = unkept[i];
        const int score = round.RawScore[cell.table][cell.board];
        if (m_prompts.askYesNo(
                tr("%1. Keep it at table %2 as an adjusted score?")
                    .arg(impossibleScoreText(score, cell.board), number(cell.table)))) {
            m_keptScores.insert({r, cell.table, cell.board, score});
        } else {
            allKept = false;
        }
    }
    return allKept;
}

void RawScoresPage::RawExit() {
    if (scoreCompleteRound()) {
        showDatums();
        PostRoundResults(m_model, m_model.CurrentRound);
    }
}

void RawScoresPage::RawScoresDatumButtonClick() {
    RawExit();
}

// Reads the grid back and, when no score is missing, scores the round; the caller posts it. The
// results go to the pairs the stored draw seats, so a round without one keeps what was typed
// and is not scored.
bool RawScoresPage::scoreCompleteRound() {
    RoundRec& round = m_model.RoundList[m_model.CurrentRound];
    if (!round.DrawDone) {
        readScores();
        m_prompts.showMessage(tr("Round %1 has no draw yet: set up the draw first.")
                                  .arg(number(m_model.CurrentRound)));
        return false;
    }
    const bool complete = RawAllScoresEntered();
    if (!impossibleScoresKept(complete) || !complete) {
        return false;
    }
    round.ScoresDone = true;
    ScoreRound(m_model, round);
    return true;
}

// The datums are no scores: a grid that held the round's scores still does.
void RawScoresPage::showDatums() {
    const bool agreed = gridAgrees();
    const RoundRec& round = m_model.RoundList[m_model.CurrentRound];
    for (int b = 1; b <= m_model.NBdsPerRound; ++b) {
        grid()->setCell(b + 2, DatumRow, number(round.Datum[b]));
    }
    if (agreed) {
        noteGridAgrees();
    }
}

void RawScoresPage::RandomScoresClick() {
    FillRandomScores(m_model, m_model.RoundList[m_model.CurrentRound], m_random);
    LoadRawFromRoundList();
    noteGridAgrees();
    grid()->viewport()->update();
}

} // namespace quorvane::ui
