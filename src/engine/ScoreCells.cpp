#include "engine/ScoreCells.h"

#include "engine/PossibleScores.h"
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

} // namespace

std::vector<ScoreCell> missingScores(const EventModel& model, const RoundRec& round) {
    return cellsWhere(model, round, [](int score, int) { return score == MissingScore; });
}

std::vector<ScoreCell> impossibleScores(const EventModel& model, const RoundRec& round) {
    return cellsWhere(model, round, [](int score, int boardInCycle) {
        return score != MissingScore && !isPossibleScore(score, boardInCycle);
    });
}

} // namespace quorvane
