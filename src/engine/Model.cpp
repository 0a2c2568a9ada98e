#include "engine/Model.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

namespace quorvane {

void InitPair(Pair& pair, int number) {
    pair.Number = number;
    pair.Name = number < 1 ? "Phantom" : "Pair " + std::to_string(number);
    pair.Place.fill(0.0);
    pair.Opponent.fill(0);
    pair.RoundIMPs.fill(0);
    pair.RoundVPs.fill(0);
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
}

int VPsToDate(const Pair& pair, int r) {
    if (r <= 0) {
        return 0;
    }
    // VPs are 0..25 a round, but an event file may hold anything; a sum beyond the int range
    // is pinned to it rather than wrapped round to a misleading standing.
    const auto sum =
        std::accumulate(pair.RoundVPs.begin() + 1, pair.RoundVPs.begin() + r + 1, std::int64_t{0});
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace quorvane
