#include "engine/Model.h"

#include <algorithm>
#include <numeric>

namespace quorvane {

void InitPair(Pair& pair, int number) {
    pair.Number = number;
    pair.Name = number < 1 ? "Phantom" : "Pair " + std::to_string(number);
    pair.Place.fill(0.0);
    pair.Opponent.fill(0);
    pair.RoundIMPs.fill(0);
    pair.RoundVPs.fill(0);
    pair.Adjustments.clear();
    pair.WithdrawnAfter = 0;
}

// Boards are numbered straight on from round 1 and wrap round when the set is used up, so the
// rounds walk through the set in blocks when MaxBoardNo is a multiple of NBdsPerRound. Otherwise
// a round that runs past the end of the set gets a first board of 0 or less; its positions are
// still numbered FirstBoard, FirstBoard + 1, ... on the pages, as the directors of the old
// program saw them, because scoring never depends on the numbers.
static int firstBoardOf(int number, int boardsPerRound, int maxBoardNo) {
    int last = number * boardsPerRound;
    if (last > maxBoardNo) {
        last -= (last - 1) / maxBoardNo * maxBoardNo;
    }
    return last - boardsPerRound + 1;
}

void InitRound(const EventModel& model, RoundRec& round, int number) {
    round.ScoresDone = false;
    round.DrawDone = false;
    round.DatumsDone = false;
    round.Number = number;
    round.FirstBoard = firstBoardOf(number, model.NBdsPerRound, model.MaxBoardNo);
    for (int t = 1; t <= model.NTables; ++t) {
        for (int b = 1; b <= model.NBdsPerRound; ++b) {
            round.RawScore[t][b] = MissingScore;
        }
    }
    round.Rulings.clear();
    round.Explanation.reset();
}

VP VPsToDate(const Pair& pair, int r) {
    r = std::min(r, MaxRounds);
    if (r <= 0) {
        return 0;
    }
    // A round's VPs come from one int of an event file, in hundredths at most a hundred times
    // that, so a sum of a hundred rounds cannot overflow 64 bits, whatever the file holds.
    auto sum = std::accumulate(pair.RoundVPs.begin() + 1, pair.RoundVPs.begin() + r + 1, VP{});
    for (const VPAdjustment& adjustment : pair.Adjustments) {
        if (adjustment.Round >= 1 && adjustment.Round <= r) {
            sum += adjustment.Amount;
        }
    }
    return sum;
}

} // namespace quorvane
