#include "engine/Scoring.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace quorvane {

namespace {

// The lowest difference of each band of the IMP scale from 1 IMP up to 24.
constexpr std::array<std::int64_t, 24> impBandStarts{
    20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
    750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};

// Each VP scale as the lowest margin of its rows from 25-0 up to 16-14: a margin that reaches
// bound i leaves the loser i VPs, one that reaches none is a level 15-15.
using VPScale = std::array<int, 15>;
constexpr std::array<VPScale, 8> vpScales{{
    {51, 46, 42, 38, 34, 30, 27, 24, 21, 18, 15, 12, 9, 6, 2},
    {62, 56, 51, 46, 41, 37, 33, 29, 25, 21, 17, 13, 10, 7, 2},
    {67, 61, 55, 49, 44, 39, 35, 31, 27, 23, 19, 15, 11, 8, 3},
    {72, 65, 59, 53, 47, 42, 37, 32, 28, 24, 20, 16, 12, 8, 3},
    {80, 73, 66, 60, 54, 48, 42, 37, 32, 27, 22, 17, 13, 9, 3},
    {88, 80, 72, 65, 58, 52, 46, 40, 35, 30, 25, 20, 15, 10, 4},
    {95, 86, 77, 69, 62, 56, 50, 44, 38, 32, 26, 21, 16, 11, 4},
    {101, 92, 83, 74, 66, 59, 53, 47, 41, 35, 29, 23, 17, 11, 4},
}};

// The most boards per round each scale but the last serves; longer matches need wider margins.
constexpr std::array<int, 7> vpScaleMaxBoards{9, 13, 15, 18, 22, 26, 30};

const VPScale& vpScaleFor(int boardsPerRound) {
    const auto it =
        std::lower_bound(vpScaleMaxBoards.begin(), vpScaleMaxBoards.end(), boardsPerRound);
    return vpScales[static_cast<std::size_t>(it - vpScaleMaxBoards.begin())];
}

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

int VPsFor(int margin, int boardsPerRound) {
    const VPScale& scale = vpScaleFor(boardsPerRound);
    const int m = std::abs(margin);
    const auto loser = static_cast<int>(
        std::find_if(scale.begin(), scale.end(), [m](int bound) { return m >= bound; }) -
        scale.begin());
    return margin <= 0 ? loser : std::min(30 - loser, 25);
}

bool IsByeTable(const RoundRec& round, int t) {
    return round.DrawDone && (round.NSPair[t] == 0 || round.EWPair[t] == 0);
}

int BoardDatum(const EventModel& model, const RoundRec& round, int b) {
    // 64-bit, so that scores typed anywhere in the int range cannot overflow the sum.
    std::int64_t sum = 0;
    std::int64_t highest = std::numeric_limits<std::int64_t>::min();
    std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
    std::int64_t played = 0;
    for (int t = 1; t <= model.NTables; ++t) {
        if (IsByeTable(round, t)) {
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

void ScoreRound(const EventModel& model, RoundRec& round) {
    for (int b = 1; b <= model.NBdsPerRound; ++b) {
        round.Datum[b] = BoardDatum(model, round, b);
    }
    round.DatumsDone = true;
    for (int b = 1; b <= model.NBdsPerRound; ++b) {
        for (int t = 1; t <= model.NTables; ++t) {
            round.NSImps[t][b] = IsByeTable(round, t)
                                     ? 0
                                     : IMPsFor(std::int64_t{round.RawScore[t][b]} - round.Datum[b]);
            round.EWImps[t][b] = -round.NSImps[t][b];
        }
    }
    for (int t = 1; t <= model.NTables; ++t) {
        int total = 0;
        for (int b = 1; b <= model.NBdsPerRound; ++b) {
            total += round.NSImps[t][b];
        }
        round.NSTotalImps[t] = total;
        round.EWTotalImps[t] = -total;
        round.NSVPs[t] = VPsFor(total, model.NBdsPerRound);
        round.EWVPs[t] = VPsFor(-total, model.NBdsPerRound);
    }
}

void FillRandomScores(const EventModel& model, RoundRec& round, RandomSource& random) {
    for (int b = 1; b <= model.NBdsPerRound; ++b) {
        for (int t = 1; t <= model.NTables; ++t) {
            round.RawScore[t][b] = 10 * (random.below(100) - 50);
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
        if (IsByeTable(round, t)) {
            model.PairList[round.NSPair[t] == 0 ? round.EWPair[t] : round.NSPair[t]].RoundVPs[r] =
                ByeVPs;
        }
    }
}

// Every other pair with more VPs to date counts 1 against a pair, every other pair level with it
// one half. Counting through a sorted copy of the totals gives exactly the places of comparing
// every pair with every other, in P log P rather than P squared.
void placePairs(EventModel& model, int r) {
    Array<int, MaxPairs + 1> totals;
    const int n = model.NPairs;
    for (int p = 1; p <= n; ++p) {
        totals[p] = VPsToDate(model.PairList[p], r);
    }
    Array<int, MaxPairs + 1> sorted = totals;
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
