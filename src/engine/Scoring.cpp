#include "engine/Scoring.h"

#include "engine/PossibleScores.h"
#include "engine/ScoreCells.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace quorvane {

namespace {

// The lowest difference of each band of the IMP scale from 1 IMP up to 24.
constexpr std::array<std::int64_t, 24> impBandStarts{
    20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
    750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};

// numerator / divisor to the nearest integer, a quotient halfway between two going to the even
// one, in integers alone: floating point would round as the processor's rounding mode says.
// The divisor is positive; the result lies between the numerator's extremes, so it fits an int
// whenever it is a mean of ints.
int roundHalfToEven(std::int64_t numerator, std::int64_t divisor) {
    std::int64_t quotient = numerator / divisor; // towards zero
    const std::int64_t remainder = numerator % divisor;
    const std::int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) {
        quotient += remainder < 0 ? -1 : 1;
    }
    return static_cast<int>(quotient);
}

} // namespace

int IMPsFor(std::int64_t difference) {
    const std::int64_t m = difference < 0 ? -difference : difference;
    const auto imps = static_cast<int>(
        std::upper_bound(impBandStarts.begin(), impBandStarts.end(), m) - impBandStarts.begin());
    return difference < 0 ? -imps : imps;
}

bool IsByeTable(const RoundRec& round, int t) {
    return round.DrawDone && (round.NSPair[t] == 0 || round.EWPair[t] == 0);
}

namespace {

// Bit b - 1 of a table's mask is set when its board b is ruled; a round has at most 64 boards.
using RuledBoards = PerTable<std::uint64_t>;
static_assert(MaxBoardsPerRound <= 64);

std::uint64_t boardBit(int b) {
    return std::uint64_t{1} << (b - 1);
}

void markRuled(const EventModel& model, const RoundRec& round, RuledBoards& ruled) {
    for (int t = 1; t <= model.NTables; ++t) {
        ruled[t] = 0;
    }
    for (const BoardRuling& ruling : round.Rulings) {
        if (IsEventCell(model, ruling)) {
            ruled[ruling.Table] |= boardBit(ruling.Board);
        }
    }
}

// A table takes part in a board's datum when two pairs played the board there and its score
// was not ruled.
int datumOf(const EventModel& model, const RoundRec& round, int b, const RuledBoards& ruled) {
    // 64-bit, so that scores typed anywhere in the int range cannot overflow the sum.
    std::int64_t sum = 0;
    std::int64_t highest = std::numeric_limits<std::int64_t>::min();
    std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
    std::int64_t played = 0;
    for (int t = 1; t <= model.NTables; ++t) {
        if (IsByeTable(round, t) || (ruled[t] & boardBit(b)) != 0) {
            continue;
        }
        const std::int64_t score = round.RawScore[t][b];
        sum += score;
        highest = std::max(highest, score);
        lowest = std::min(lowest, score);
        ++played;
    }
    if (played == 0) {
        return 0; // no table played the board: there is no score to compare with
    }
    // With fewer than three tables, leaving out the top and the bottom leaves nothing to divide.
    if (played < 3) {
        return roundHalfToEven(sum, played);
    }
    return roundHalfToEven(sum - highest - lowest, played - 2);
}

void scoreRuledCell(RoundRec& round, const BoardRuling& cell) {
    const Ruling& ruling = cell.Decision;
    int& ns = round.NSImps[cell.Table][cell.Board];
    int& ew = round.EWImps[cell.Table][cell.Board];
    switch (ruling.Kind) {
    case RulingKind::NotPlayed:
        ns = ew = 0;
        return;
    case RulingKind::Artificial:
        ns = ruling.NS;
        ew = ruling.EW;
        return;
    case RulingKind::SplitScore: {
        const int datum = round.Datum[cell.Board];
        ns = IMPsFor(std::int64_t{ruling.NS} - datum);
        ew = -IMPsFor(std::int64_t{ruling.EW} - datum);
        return;
    }
    }
}

void totalTables(const EventModel& model, RoundRec& round) {
    for (int t = 1; t <= model.NTables; ++t) {
        int ns = 0;
        int ew = 0;
        for (int b = 1; b <= model.NBdsPerRound; ++b) {
            ns += round.NSImps[t][b];
            ew += round.EWImps[t][b];
        }
        round.NSTotalImps[t] = ns;
        round.EWTotalImps[t] = ew;
        // Each side's VPs follow its own total, which a split ruling can make other than the
        // negative of its opponents'.
        round.NSVPs[t] = VPsFor(model.Scale, ns, model.NBdsPerRound);
        round.EWVPs[t] = VPsFor(model.Scale, ew, model.NBdsPerRound);
    }
}

} // namespace

int BoardDatum(const EventModel& model, const RoundRec& round, int b) {
    RuledBoards ruled;
    markRuled(model, round, ruled);
    return datumOf(model, round, b, ruled);
}

void ScoreRound(const EventModel& model, RoundRec& round) {
    RuledBoards ruled;
    markRuled(model, round, ruled);
    for (int b = 1; b <= model.NBdsPerRound; ++b) {
        round.Datum[b] = datumOf(model, round, b, ruled);
    }
    round.DatumsDone = true;
    // Table by table, as a table's boards lie side by side in memory.
    for (int t = 1; t <= model.NTables; ++t) {
        const bool bye = IsByeTable(round, t);
        for (int b = 1; b <= model.NBdsPerRound; ++b) {
            round.NSImps[t][b] =
                bye ? 0 : IMPsFor(std::int64_t{round.RawScore[t][b]} - round.Datum[b]);
            round.EWImps[t][b] = -round.NSImps[t][b];
        }
    }
    for (const BoardRuling& cell : round.Rulings) {
        if (IsEventCell(model, cell) && !IsByeTable(round, cell.Table)) {
            scoreRuledCell(round, cell);
        }
    }
    totalTables(model, round);
}

namespace {

// The scores a club's boards mostly give: part scores, games and the penalties around them.
constexpr int RandomScoreLimit = 500;

std::span<const int> randomScoresOf(int boardInCycle) {
    const std::vector<int>& scores = possibleScores(boardInCycle);
    const auto first = std::lower_bound(scores.begin(), scores.end(), -RandomScoreLimit);
    const auto last = std::upper_bound(first, scores.end(), RandomScoreLimit);
    return {first, last};
}

} // namespace

void FillRandomScores(const EventModel& model, RoundRec& round, RandomSource& random) {
    for (int b = 1; b <= model.NBdsPerRound; ++b) {
        // As the score check places the board, so a first board read from a file cannot overflow.
        const std::span<const int> scores = randomScoresOf(round.FirstBoard % 16 + b - 1);
        const int count = static_cast<int>(scores.size());
        for (int t = 1; t <= model.NTables; ++t) {
            round.RawScore[t][b] = scores[static_cast<std::size_t>(random.below(count))];
        }
    }
    round.ScoresDone = true;
}

namespace {

void postTableResults(EventModel& model, int r) {
    const RoundRec& round = model.RoundList[r];
    for (int t = 1; t <= model.NTables; ++t) {
        Pair& ns = model.PairList[round.NSPair[t]];
        Pair& ew = model.PairList[round.EWPair[t]];
        ns.RoundIMPs[r] = round.NSTotalImps[t];
        ew.RoundIMPs[r] = round.EWTotalImps[t];
        ns.RoundVPs[r] = round.NSVPs[t];
        ew.RoundVPs[r] = round.EWVPs[t];
    }
}

// The bye goes to the pair the draw seats against the phantom. A pair seated at no table of the
// round, such as a late entry who joined after it was drawn, did not play it and earns nothing.
void giveByes(EventModel& model, int r) {
    const RoundRec& round = model.RoundList[r];
    for (int t = 1; t <= model.NTables; ++t) {
        // A table left empty, when withdrawals made the field smaller, seats no one.
        if (IsByeTable(round, t) && round.NSPair[t] + round.EWPair[t] != 0) {
            model.PairList[round.NSPair[t] == 0 ? round.EWPair[t] : round.NSPair[t]].RoundVPs[r] =
                ByeVPsOn(model.Scale);
        }
    }
}

// Every other pair with more VPs to date counts 1 against a pair, every other pair level with it
// to the hundredth one half. Counting through a sorted copy of the totals gives exactly the places
// of comparing every pair with every other, in P log P rather than P squared.
void placePairs(EventModel& model, int r) {
    Array<VP, MaxPairs + 1> totals;
    const int n = model.NPairs;
    for (int p = 1; p <= n; ++p) {
        totals[p] = VPsToDate(model.PairList[p], r);
    }
    Array<VP, MaxPairs + 1> sorted = totals;
    const auto first = sorted.begin() + 1;
    const auto last = first + n;
    std::sort(first, last);
    for (int p = 1; p <= n; ++p) {
        const auto [low, high] = std::equal_range(first, last, totals[p]);
        const auto ahead = last - high;
        const auto level = high - low - 1;
        model.PairList[p].Place[r] = static_cast<double>(ahead) + 0.5 * static_cast<double>(level);
    }
}

} // namespace

bool IsScored(const RoundRec& round) {
    return round.ScoresDone && round.DatumsDone;
}

void PlaceScoredRounds(EventModel& model, int from) {
    for (int r = std::max(from, 1); r <= std::min(model.NRoundsToPlay, MaxRounds); ++r) {
        if (IsScored(model.RoundList[r])) {
            placePairs(model, r);
        }
    }
}

void PostRoundResults(EventModel& model, int r) {
    postTableResults(model, r);
    giveByes(model, r);
    placePairs(model, r);
    // Every later standing counts this round's VPs, so it is worked out again with them.
    PlaceScoredRounds(model, r + 1);
}

} // namespace quorvane
