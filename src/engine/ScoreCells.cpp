/*
 * Puts typed text into a cell of a round, gives back the text a cell shows, and lists the cells
 * that are missing or hold an impossible score. A cell's content lies in both RawScore and the
 * round's rulings, and EnterCell changes the two together so that they agree. Both lists come from
 * one walk over the grid, which differs only in the test applied.
 */
#include "engine/ScoreCells.h"

#include "engine/PossibleScores.h"
#include "engine/Rulings.h"
#include "engine/Scoring.h"

namespace quorvane {

namespace {

template <typename Wanted>
std::vector<ScoreCell> cellsWhere(const EventModel& model, const RoundRec& round, Wanted wanted) {
    std::vector<ScoreCell> cells;
    for (int t = 1; t <= model.NTables; ++t) {
        if (IsByeTable(round, t)) {
            continue;
        }
        for (int b = 1; b <= model.NBdsPerRound; ++b) {
            // Only the board's place in the cycle of 16 counts; taken so, a first board read
            // from a file, which may be any number, cannot overflow.
            if (wanted(round.RawScore[t][b], round.FirstBoard % 16 + b - 1)) {
                cells.push_back({t, b});
            }
        }
    }
    return cells;
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Blanks the director typed around the ruling are not part of it.
std::string withoutOuterBlanks(std::string_view text) {
    // The text must hold something besides blanks; EnterCell has dealt with a blank one before it
    // gets here.
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

bool EnterCell(RoundRec& round, int t, int b, std::string_view typed) {
    if (isBlank(typed)) {
        ClearRuling(round.Rulings, t, b);
        round.RawScore[t][b] = MissingScore;
        return true;
    }
    // Reading comes before any change, so a refused text leaves the cell as it was.
    const auto entry = ParseCell(typed);
    if (!entry) {
        return false;
    }
    if (entry->Score) {
        // CellText puts a ruling before the score, so an old one left here would hide the new
        // number.
        ClearRuling(round.Rulings, t, b);
        round.RawScore[t][b] = *entry->Score;
        return true;
    }
    const Ruling& ruling = *entry->Decision;
    // "420/-50" stores 420 here, and "NP" or "A+" stores 0.
    round.RawScore[t][b] = ruling.Kind == RulingKind::SplitScore ? ruling.NS : 0;
    SetRuling(round.Rulings, t, b, ruling, withoutOuterBlanks(typed));
    return true;
}

bool IsEventCell(const EventModel& model, const BoardRuling& ruling) {
    return ruling.Table >= 1 && ruling.Table <= model.NTables && ruling.Board >= 1 &&
           ruling.Board <= model.NBdsPerRound;
}

std::string CellText(const RoundRec& round, int t, int b) {
    if (const BoardRuling* ruling = RulingAt(round.Rulings, t, b)) {
        return ruling->Typed;
    }
    const int score = round.RawScore[t][b];
    return score == MissingScore ? std::string() : std::to_string(score);
}

std::vector<ScoreCell> missingScores(const EventModel& model, const RoundRec& round) {
    return cellsWhere(model, round, [](int score, int) { return score == MissingScore; });
}

std::vector<ScoreCell> impossibleScores(const EventModel& model, const RoundRec& round) {
    auto cells = cellsWhere(model, round, [](int score, int boardInCycle) {
        return score != MissingScore && !isPossibleScore(score, boardInCycle);
    });
    // The test above sees no table, so ruled cells are taken out afterwards. "425/100" leaves 425
    // in RawScore, which would otherwise be listed.
    std::erase_if(cells, [&round](const ScoreCell& cell) {
        return RulingAt(round.Rulings, cell.table, cell.board) != nullptr;
    });
    return cells;
}

} // namespace quorvane
