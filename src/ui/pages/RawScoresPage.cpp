#include "ui/pages/RawScoresPage.h"

#include "engine/Model.h"
#include "engine/ScoreCells.h"
#include "engine/Scoring.h"
#include "ui/common/Controls.h"
#include "ui/common/Fonts.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/PageWidgets.h"
#include "ui/pages/ScoreCellValidator.h"
#include "ui/prompts/Prompts.h"

#include <QPushButton>

namespace quorvane::ui {

namespace {

// Rows 0..2 hold the board numbers, the datums and the column headings; columns 0..2 the
// table and its two pairs. Board position b is column b + 2, table t is row t + 2.
constexpr int HeadingCount = 3;
constexpr int BoardRow = 0;
constexpr int DatumRow = 1;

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
    grid()->setCellValidator(new ScoreCellValidator(this));

    auto* datums = makeButton(this, QStringLiteral("RawScoresDatumButton"), tr("Compute Datums"),
                              QRect(544, 72, 121, 41));
    m_randomScores = makeButton(this, QStringLiteral("RandomScores"), tr("Random Scores"),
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
        grid()->setCell(1, t + 2, number(round.NSPair[t]));
        grid()->setCell(2, t + 2, number(round.EWPair[t]));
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
}

std::optional<RawScoresPage::Cell> RawScoresPage::readScores() {
    if (gridAgrees()) {
        return firstMissingScore();
    }
    RoundRec& round = m_model.RoundList[m_model.CurrentRound];
    std::optional<Cell> firstMissing;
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
            if (round.RawScore[t][b] == MissingScore && !firstMissing) {
                firstMissing = Cell{t, b};
            }
        }
    }
    noteGridAgrees();
    return firstMissing;
}

// The first cell readScores would find without a score, found in the round itself.
std::optional<RawScoresPage::Cell> RawScoresPage::firstMissingScore() const {
    const RoundRec& round = m_model.RoundList[m_model.CurrentRound];
    for (int t = 1; t <= m_model.NTables; ++t) {
        if (IsByeTable(round, t)) {
            continue;
        }
        for (int b = 1; b <= m_model.NBdsPerRound; ++b) {
            if (round.RawScore[t][b] == MissingScore) {
                return Cell{t, b};
            }
        }
    }
    return std::nullopt;
}

void RawScoresPage::noteGridAgrees() {
    m_agreement = Agreement{m_model.CurrentRound, grid()->revision()};
}

bool RawScoresPage::gridAgrees() const {
    return m_agreement && m_agreement->round == m_model.CurrentRound &&
           m_agreement->revision == grid()->revision();
}

bool RawScoresPage::RawAllScoresEntered() {
    const auto missing = readScores();
    if (missing) {
        const RoundRec& round = m_model.RoundList[m_model.CurrentRound];
        m_prompts.showMessage(
            tr("Warning: Still need score for board %1 at table %2!")
                .arg(number(round.FirstBoard + missing->board - 1), number(missing->table)));
    }
    return !missing;
}

void RawScoresPage::RawExit() {
    if (scoreCompleteRound()) {
        PostRoundResults(m_model, m_model.CurrentRound);
    }
}

void RawScoresPage::RawScoresDatumButtonClick() {
    if (scoreCompleteRound()) {
        showDatums();
        PostRoundResults(m_model, m_model.CurrentRound);
    }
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
    if (!RawAllScoresEntered()) {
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
