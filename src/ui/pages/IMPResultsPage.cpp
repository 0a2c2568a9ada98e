#include "ui/pages/IMPResultsPage.h"

#include "engine/Model.h"
#include "engine/PairRulings.h"
#include "engine/Scoring.h"
#include "ui/common/Controls.h"
#include "ui/common/Fonts.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/PageWidgets.h"
#include "ui/pages/PairRulingButtons.h"
#include "ui/pages/RulingTexts.h"

#include <QLabel>
#include <QPushButton>

namespace quorvane::ui {

namespace {

// Row 0 holds the board numbers and row 1 the datums; pair p stands in row p + 1.
constexpr int BoardRow = 0;
constexpr int DatumRow = 1;

} // namespace

IMPResultsPage::IMPResultsPage(EventModel& model, Prompts& prompts, QWidget* parent)
    : GridPage(QStringLiteral("IMPResults"), tr("IMP Results"),
               {.title = QStringLiteral("ImpPageTitle"),
                .titleAt = {8, 0},
                .titleFont = sansFont(24),
                .eventName = QStringLiteral("ImpEventName"),
                .eventNameAt = {578, 0},
                .eventDate = QStringLiteral("ImpEventDate"),
                .eventDateAt = {580, 24},
                .eventFont = sansFont(13),
                .grid = QStringLiteral("IMPGrid"),
                .gridPlace = {6, 40, 611, 441},
                .gridFont = sansFont(13),
                .print = QStringLiteral("ImpsPrintButton"),
                .printPlace = {624, 72, 75, 33}},
               parent),
      m_model(model) {
    grid()->setDefaultColWidth(40);
    grid()->setDefaultRowHeight(20);
    grid()->setFixedRows(2);
    grid()->setFixedCols(0);
    grid()->setEditable(false);
    // Its own font: the page's other buttons and labels say theirs.
    printButton()->setFont(sansFont(16));
    m_notScored =
        makeLabel(this, QStringLiteral("ImpNotScored"), QString(), QRect(), sansFont(13, Bold));
    m_notScored->hide();
    new PairRulingButtons(*this, model, prompts, QRect(624, 120, 59, 33),
                          PairRulingButtons::Captions::Short, [this] { IMPEnter(); });
}

void IMPResultsPage::IMPEnter() {
    const int round = m_model.CurrentRound;
    const int boards = m_model.NBdsPerRound;
    const RoundRec& r = m_model.RoundList[round];
    showHeading(tr("IMP Results For Round %1").arg(number(round)), m_model);

    const bool adjusted = AnyAdjustments(m_model);
    grid()->setSize(boards + (adjusted ? 4 : 3), m_model.NPairs + 2);
    grid()->setColWidth(0, m_model.NameColWidth);
    grid()->setNameCol(0);
    grid()->setColWidth(boards + 1, 80);
    grid()->setCell(0, BoardRow, tr("Board:"));
    grid()->setCell(0, DatumRow, tr("Datum:"));
    for (int b = 1; b <= boards; ++b) {
        grid()->setCell(b, BoardRow, number(r.FirstBoard + b - 1));
    }
    grid()->setCell(boards + 1, DatumRow, tr("Total IMPs"));
    grid()->setCell(boards + 2, DatumRow, tr("VPs"));
    const bool scored = r.ScoresDone;
    for (int t = 1; t <= m_model.NTables; ++t) {
        showSide(r.NSPair[t], t, scored ? 1 : 0);
        showSide(r.EWPair[t], t, scored ? -1 : 0);
    }
    if (scored) {
        showFigures();
    }
    showNotScored(!scored);
}

QString IMPResultsPage::printedKey() const {
    const RoundRec& r = m_model.RoundList[m_model.CurrentRound];
    return r.ScoresDone && !r.Rulings.empty() ? rulingKey() : QString();
}

void IMPResultsPage::showFigures() {
    const int round = m_model.CurrentRound;
    const int boards = m_model.NBdsPerRound;
    const RoundRec& r = m_model.RoundList[round];
    for (int b = 1; b <= boards; ++b) {
        grid()->setCell(b, DatumRow, number(r.Datum[b]));
    }
    for (int p = 1; p <= m_model.NPairs; ++p) {
        const Pair& pair = m_model.PairList[p];
        grid()->setCell(boards + 1, p + 1, number(pair.RoundIMPs[round]));
        grid()->setCell(boards + 2, p + 1, number(AdjustedRoundVPs(pair, round), m_model.Scale));
    }
    if (AnyAdjustments(m_model)) {
        showAdjustments(boards + 3);
    }
}

// The VPs column holds the adjusted VPs; this one what the director added or took away, so
// that the arithmetic stays in view.
void IMPResultsPage::showAdjustments(int c) {
    const int round = m_model.CurrentRound;
    grid()->setCell(c, DatumRow, tr("Adj."));
    for (int p = 1; p <= m_model.NPairs; ++p) {
        if (const VPAdjustment* adjustment = AdjustmentIn(m_model.PairList[p], round)) {
            grid()->setCell(c, p + 1, number(adjustment->Amount, m_model.Scale));
            grid()->setCellTip(c, p + 1, adjustmentTip(*adjustment, m_model.Scale));
        }
    }
}

// A side's row shows its name and its IMPs, North-South's figures with the sign of the side;
// a sign of 0 shows the name alone. The phantom and a typed pair above the event's count have
// no row: the phantom's would be the datum row, and the other lies outside the grid, so such a
// side shows nowhere.
void IMPResultsPage::showSide(int pair, int t, int sign) {
    if (pair < 1 || pair > m_model.NPairs) {
        return;
    }
    const RoundRec& r = m_model.RoundList[m_model.CurrentRound];
    grid()->setCell(0, pair + 1, text(m_model.PairList[pair].Name));
    if (IsByeTable(r, t) || sign == 0) {
        return; // the pair sat out: it played no board and has no IMPs to show
    }
    for (int b = 1; b <= m_model.NBdsPerRound; ++b) {
        const QString imps = number(sign * r.NSImps[t][b]);
        const BoardRuling* ruling = RulingAt(r.Rulings, t, b);
        grid()->setCell(b, pair + 1, ruling ? imps + rulingMark() : imps);
        if (ruling) {
            grid()->setCellTip(b, pair + 1, rulingTip(*ruling));
        }
    }
}

// The line stands on the title's row, just after it.
void IMPResultsPage::showNotScored(bool notScored) {
    m_notScored->setVisible(notScored);
    if (!notScored) {
        return;
    }
    setFittedText(m_notScored, tr("Round %1 is not scored yet.").arg(number(m_model.CurrentRound)));
    const QRect title = titleLabel()->geometry();
    m_notScored->move(title.right() + 16, title.center().y() - m_notScored->height() / 2);
}

} // namespace quorvane::ui
