#include "engine/Scoring.h"

#include "engine/ScoreCells.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace quorvane;
using quorvane::test::ScriptedRandom;

namespace {

// An event with the given number of tables and boards, every round reset.
std::unique_ptr<EventModel> eventOf(int tables, int boards, int pairs = 0) {
    auto model = std::make_unique<EventModel>();
    model->NTables = tables;
    model->NBdsPerRound = boards;
    model->MaxBoardNo = boards;
    model->NPairs = pairs == 0 ? 2 * tables : pairs;
    model->NRoundsToPlay = 3;
    for (int r = 0; r <= model->NRoundsToPlay; ++r) {
        InitRound(*model, model->RoundList[r], r);
    }
    for (int p = 0; p <= model->NPairs; ++p) {
        InitPair(model->PairList[p], p);
    }
    return model;
}

// Board 1 of round 1 scored at the tables in order.
void setBoardScores(EventModel& model, int b, const std::vector<int>& scores) {
    for (std::size_t i = 0; i < scores.size(); ++i) {
        model.RoundList[1].RawScore[static_cast<int>(i) + 1][b] = scores[i];
    }
}

struct DatumCase {
    std::vector<int> scores;
    int datum;
};

class BoardDatumTest : public testing::TestWithParam<DatumCase> {};

TEST_P(BoardDatumTest, LeavesOutOneTopAndOneBottomAndRoundsHalfToEven) {
    const auto& c = GetParam();
    auto model = eventOf(static_cast<int>(c.scores.size()), 1);
    setBoardScores(*model, 1, c.scores);
    EXPECT_EQ(BoardDatum(*model, model->RoundList[1], 1), c.datum);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, BoardDatumTest,
    testing::Values(DatumCase{{420, 450, -50, 620}, 435}, DatumCase{{0, 100, 151, 400}, 126},
                    DatumCase{{0, 100, 149, 400}, 124}, DatumCase{{-100, -151, 0, -400}, -126},
                    DatumCase{{-100, -149, 0, -400}, -124}, DatumCase{{100, 100, 100, 200, 0}, 100},
                    DatumCase{{620, 620, 420, 450}, 535}, DatumCase{{-50, -50, 420, 620}, 185},
                    DatumCase{{300, -100, 50}, 50}, DatumCase{{420}, 420}, DatumCase{{-90}, -90},
                    // Two tables leave nothing once top and bottom are out: the plain mean.
                    DatumCase{{100, 200}, 150}, DatumCase{{100, 201}, 150},
                    DatumCase{{100, 203}, 152}, DatumCase{{-125, -124}, -124},
                    DatumCase{{2147483647, 2147483647}, 2147483647}));

TEST(ScoreRoundTest, FourTablesGiveTheDatumIMPsTotalsAndVPs) {
    auto model = eventOf(4, 1);
    setBoardScores(*model, 1, {420, 450, -50, 620});
    RoundRec& round = model->RoundList[1];
    ScoreRound(*model, round);

    EXPECT_TRUE(round.DatumsDone);
    EXPECT_FALSE(round.ScoresDone);
    EXPECT_EQ(round.Datum[1], 435);
    const int ns[] = {0, 0, -10, 5};
    const int nsVPs[] = {15, 15, 12, 16};
    const int ewVPs[] = {15, 15, 18, 14};
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(round.NSImps[t][1], ns[t - 1]) << t;
        EXPECT_EQ(round.EWImps[t][1], -ns[t - 1]) << t;
        EXPECT_EQ(round.NSTotalImps[t], ns[t - 1]) << t;
        EXPECT_EQ(round.EWTotalImps[t], -ns[t - 1]) << t;
        EXPECT_EQ(round.NSVPs[t], nsVPs[t - 1]) << t;
        EXPECT_EQ(round.EWVPs[t], ewVPs[t - 1]) << t;
    }
}

TEST(ScoreRoundTest, TotalsAddTheBoardsOfTheTable) {
    // Three tables, two boards: the datum of each board is its middle score.
    auto model = eventOf(3, 2);
    setBoardScores(*model, 1, {620, 100, -200}); // datum 100: NS IMPs 11, 0, -7
    setBoardScores(*model, 2, {-50, 400, 0});    // datum 0: NS IMPs -2, 9, 0
    RoundRec& round = model->RoundList[1];
    ScoreRound(*model, round);
    EXPECT_EQ(round.Datum[1], 100);
    EXPECT_EQ(round.Datum[2], 0);
    EXPECT_EQ(round.NSTotalImps[1], 9);
    EXPECT_EQ(round.NSTotalImps[2], 9);
    EXPECT_EQ(round.NSTotalImps[3], -7);
    EXPECT_EQ(round.EWTotalImps[3], 7);
    EXPECT_EQ(round.NSVPs[1], 18); // 9-11 on the scale of two boards a round
    EXPECT_EQ(round.EWVPs[3], 17); // 6-8
    EXPECT_EQ(round.NSVPs[3], 13);
}

TEST(ScoreRoundTest, OneTableIsALevelMatch) {
    auto model = eventOf(1, 4);
    for (int b = 1; b <= 4; ++b) {
        setBoardScores(*model, b, {-1430 + b});
    }
    RoundRec& round = model->RoundList[1];
    ScoreRound(*model, round);
    for (int b = 1; b <= 4; ++b) {
        EXPECT_EQ(round.Datum[b], -1430 + b);
        EXPECT_EQ(round.NSImps[1][b], 0);
    }
    EXPECT_EQ(round.NSTotalImps[1], 0);
    EXPECT_EQ(round.NSVPs[1], 15);
    EXPECT_EQ(round.EWVPs[1], 15);
}

TEST(ScoreRoundTest, ExtremeScoresDoNotOverflow) {
    auto model = eventOf(3, 1);
    setBoardScores(*model, 1, {2147483647, -2147483647 - 1, 0});
    RoundRec& round = model->RoundList[1];
    ScoreRound(*model, round);
    EXPECT_EQ(round.Datum[1], 0);
    EXPECT_EQ(round.NSImps[1][1], 24);
    EXPECT_EQ(round.NSImps[2][1], -24);
}

// The lowest and highest scores drawn are -500 and 500, which a deal gives North-South at every
// vulnerability (a sacrifice doubled, or a penalty): drawing the first of each board's scores,
// and then the last, fills the round board by board with them.
TEST(FillRandomScoresTest, DrawsBoardByBoardAndSetsOnlyScoresDone) {
    auto model = eventOf(2, 4);
    RoundRec& round = model->RoundList[1];
    round.Datum[1] = 77;
    round.NSImps[1][1] = 3;
    ScriptedRandom counting;
    FillRandomScores(*model, round, counting);
    const std::vector<int> counts = counting.bounds();
    ASSERT_EQ(counts.size(), 8U);

    ScriptedRandom lowest(std::vector<int>(counts.size(), 0));
    FillRandomScores(*model, round, lowest);
    EXPECT_TRUE(lowest.usedUp());
    std::vector<int> lasts;
    for (const int count : counts) {
        lasts.push_back(count - 1);
    }
    ScriptedRandom highest(lasts);
    FillRandomScores(*model, model->RoundList[2], highest);
    EXPECT_TRUE(highest.usedUp());
    for (int b = 1; b <= 4; ++b) {
        for (int t = 1; t <= 2; ++t) {
            EXPECT_EQ(round.RawScore[t][b], -500) << "table " << t << " board " << b;
            EXPECT_EQ(model->RoundList[2].RawScore[t][b], 500) << "table " << t << " board " << b;
        }
    }
    EXPECT_TRUE(round.ScoresDone);
    EXPECT_FALSE(round.DatumsDone);
    EXPECT_EQ(round.Datum[1], 77);
    EXPECT_EQ(round.NSImps[1][1], 3);
}

// Every board of the cycle of 16, at a thousand pairs: the score check finds nothing to ask
// about, and the scores still vary as a round's do.
TEST(FillRandomScoresTest, GivesOnlyScoresADealCanGiveAtTheBoard) {
    auto model = eventOf(500, 16);
    RoundRec& round = model->RoundList[1];
    round.FirstBoard = 9;
    Random random(7);
    FillRandomScores(*model, round, random);
    EXPECT_EQ(impossibleScores(*model, round), std::vector<ScoreCell>{});
    for (int b = 1; b <= 16; ++b) {
        std::set<int> drawn;
        for (int t = 1; t <= model->NTables; ++t) {
            drawn.insert(round.RawScore[t][b]);
        }
        EXPECT_GT(drawn.size(), 20U) << "board " << b;
        EXPECT_LT(*drawn.begin(), 0) << "board " << b;
        EXPECT_GT(*drawn.rbegin(), 0) << "board " << b;
    }
}

// A drawn round: table t seats ns[t] against ew[t], with the opponents recorded both ways.
void seat(EventModel& model, int r, const std::vector<std::pair<int, int>>& tables) {
    RoundRec& round = model.RoundList[r];
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const int t = static_cast<int>(i) + 1;
        const auto [ns, ew] = tables[i];
        round.NSPair[t] = ns;
        round.EWPair[t] = ew;
        model.PairList[ns].Opponent[r] = ew;
        model.PairList[ew].Opponent[r] = ns;
    }
    round.DrawDone = true;
}

TEST(PostRoundResultsTest, HandsTheTablesResultsToThePairs) {
    auto model = eventOf(2, 8);
    seat(*model, 1, {{3, 1}, {2, 4}});
    RoundRec& round = model->RoundList[1];
    round.NSTotalImps[1] = 31;
    round.EWTotalImps[1] = -31;
    round.NSVPs[1] = 25;
    round.EWVPs[1] = 5;
    round.NSTotalImps[2] = -3;
    round.EWTotalImps[2] = 3;
    round.NSVPs[2] = 14;
    round.EWVPs[2] = 16;
    PostRoundResults(*model, 1);

    const Pair* p = &model->PairList[0];
    EXPECT_EQ(p[3].RoundIMPs[1], 31);
    EXPECT_EQ(p[3].RoundVPs[1], 25);
    EXPECT_EQ(p[1].RoundIMPs[1], -31);
    EXPECT_EQ(p[1].RoundVPs[1], 5);
    EXPECT_EQ(p[2].RoundVPs[1], 14);
    EXPECT_EQ(p[4].RoundVPs[1], 16);
    EXPECT_EQ(p[3].Place[1], 0.0);
    EXPECT_EQ(p[4].Place[1], 1.0);
    EXPECT_EQ(p[2].Place[1], 2.0);
    EXPECT_EQ(p[1].Place[1], 3.0);
}

TEST(PostRoundResultsTest, LevelPairsShareHalves) {
    auto model = eventOf(2, 8);
    const int earlier[] = {25, 15, 15, 5}; // VPs of round 1, posted directly
    for (int p = 1; p <= 4; ++p) {
        model->PairList[p].RoundVPs[1] = earlier[p - 1];
    }
    seat(*model, 2, {{1, 4}, {2, 3}});
    RoundRec& round = model->RoundList[2];
    round.NSVPs[1] = 15; // pair 1: 40
    round.EWVPs[1] = 15; // pair 4: 20
    round.NSVPs[2] = 15; // pairs 2 and 3: 30
    round.EWVPs[2] = 15;
    PostRoundResults(*model, 2);
    EXPECT_EQ(model->PairList[1].Place[2], 0.0);
    EXPECT_EQ(model->PairList[2].Place[2], 1.5);
    EXPECT_EQ(model->PairList[3].Place[2], 1.5);
    EXPECT_EQ(model->PairList[4].Place[2], 3.0);
}

TEST(PostRoundResultsTest, AllLevelGivesEveryPairTheMiddlePlace) {
    auto model = eventOf(12, 8);
    std::vector<std::pair<int, int>> tables;
    for (int t = 1; t <= 12; ++t) {
        tables.emplace_back(2 * t - 1, 2 * t);
        model->RoundList[1].NSVPs[t] = 15;
        model->RoundList[1].EWVPs[t] = 15;
    }
    seat(*model, 1, tables);
    PostRoundResults(*model, 1);
    for (int p = 1; p <= 24; ++p) {
        EXPECT_EQ(model->PairList[p].Place[1], 11.5) << p;
    }
}

TEST(PostRoundResultsTest, APairAgainstThePhantomGetsFifteenThatCountInThePlaces) {
    // Three pairs: pair 2 sits out against the phantom at table 2.
    auto model = eventOf(2, 8, 3);
    seat(*model, 1, {{1, 3}, {2, 0}});
    RoundRec& round = model->RoundList[1];
    round.NSVPs[1] = 16;
    round.EWVPs[1] = 14;
    round.NSVPs[2] = 4; // whatever the phantom's table scored
    round.EWVPs[2] = 25;
    PostRoundResults(*model, 1);
    EXPECT_EQ(model->PairList[2].RoundVPs[1], 15);
    EXPECT_EQ(model->PairList[1].Place[1], 0.0);
    EXPECT_EQ(model->PairList[2].Place[1], 1.0);
    EXPECT_EQ(model->PairList[3].Place[1], 2.0);
}

// Three rounds of one table, each scored and posted in turn; then the score of round `corrected`
// is turned round and that round posted again. Every later round that has been scored has its
// places worked out again with the corrected VPs; a round not scored keeps its places.
struct RepostCase {
    const char* name;
    int corrected;
    bool round3Scored;
    double pair1Place2; // after the correction
    double pair1Place3;
};

class RepostTest : public testing::TestWithParam<RepostCase> {};

TEST_P(RepostTest, CorrectingARoundRePlacesEveryLaterScoredRound) {
    const RepostCase& c = GetParam();
    auto model = eventOf(1, 8);
    const int nsVPs[] = {0, 20, 16, 14}; // pair 1 sits North-South in every round
    for (int r = 1; r <= 3; ++r) {
        seat(*model, r, {{1, 2}});
        RoundRec& round = model->RoundList[r];
        round.NSVPs[1] = nsVPs[r];
        round.EWVPs[1] = 30 - nsVPs[r];
        round.ScoresDone = round.DatumsDone = r < 3 || c.round3Scored;
        PostRoundResults(*model, r);
    }
    // Pair 1 leads with 20, 36 and 50 against 10, 24 and 40.
    ASSERT_EQ(model->PairList[1].Place[2], 0.0);
    ASSERT_EQ(model->PairList[1].Place[3], 0.0);

    RoundRec& corrected = model->RoundList[c.corrected];
    std::swap(corrected.NSVPs[1], corrected.EWVPs[1]);
    PostRoundResults(*model, c.corrected);
    EXPECT_EQ(model->PairList[1].Place[2], c.pair1Place2);
    EXPECT_EQ(model->PairList[1].Place[3], c.pair1Place3);
    EXPECT_EQ(model->PairList[2].Place[2], 1.0 - c.pair1Place2);
    EXPECT_EQ(model->PairList[2].Place[3], 1.0 - c.pair1Place3);
}

INSTANTIATE_TEST_SUITE_P(
    Corrections, RepostTest,
    testing::Values(
        // Round 1 turned round: pair 1 has 10, 26, 40 against 20, 34, 50.
        RepostCase{"round1", 1, true, 1.0, 1.0},
        // Round 3 not scored (its results posted but its scores since left incomplete): its
        // standings stay as they were.
        RepostCase{"round1_round3Unscored", 1, false, 1.0, 0.0},
        // Round 2 turned round: 20, 34, 48 against 10, 26, 42; pair 1 still leads.
        RepostCase{"round2", 2, true, 0.0, 0.0},
        // The last round has no later one: 20, 36, 52 against 10, 24, 38.
        RepostCase{"round3", 3, true, 0.0, 0.0}),
    [](const testing::TestParamInfo<RepostCase>& info) { return std::string(info.param.name); });

// Seven pairs, three tables played and the bye table 4, where pair 7 sits out against the
// phantom on whichever side. What the bye table holds takes no part in the datum, earns no
// IMPs and leaves its pair the bye's VPs.
struct ByeCase {
    const char* name;
    std::pair<int, int> byeTable;
    int byeScore;
    std::vector<int> played; // tables 1..3
    int datum;
};

class ByeTableTest : public testing::TestWithParam<ByeCase> {};

TEST_P(ByeTableTest, IsLeftOutOfTheDatumAndGivesItsPairTheBye) {
    const ByeCase& c = GetParam();
    auto model = eventOf(4, 2, 7);
    seat(*model, 1, {{1, 2}, {3, 4}, {5, 6}, c.byeTable});
    setBoardScores(*model, 1, c.played);
    setBoardScores(*model, 2, {0, 0, 0});
    RoundRec& round = model->RoundList[1];
    round.RawScore[4][1] = c.byeScore;
    round.RawScore[4][2] = c.byeScore;
    ScoreRound(*model, round);
    PostRoundResults(*model, 1);

    EXPECT_TRUE(IsByeTable(round, 4));
    EXPECT_FALSE(IsByeTable(round, 3));
    EXPECT_EQ(round.Datum[1], c.datum);
    EXPECT_EQ(round.Datum[2], 0);
    for (int b = 1; b <= 2; ++b) {
        EXPECT_EQ(round.NSImps[4][b], 0) << b;
        EXPECT_EQ(round.EWImps[4][b], 0) << b;
    }
    EXPECT_EQ(round.NSTotalImps[4], 0);
    EXPECT_EQ(model->PairList[7].RoundVPs[1], ByeVPs);
    EXPECT_EQ(model->PairList[7].RoundIMPs[1], 0);
    EXPECT_EQ(round.NSImps[1][1], IMPsFor(std::int64_t{c.played[0]} - c.datum));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ByeTableTest,
    testing::Values(
        // The middle of three: top and bottom out.
        ByeCase{"phantomNorthSouth", {0, 7}, 9990, {100, 600, 200}, 200},
        ByeCase{"phantomEastWest", {7, 0}, -9990, {100, 600, 200}, 200},
        // A bye table left empty holds the missing marker, which must not drag the datum.
        ByeCase{"leftEmpty", {0, 7}, MissingScore, {420, 450, -50}, 420},
        ByeCase{"typedLikeAnyScore", {7, 0}, 450, {420, 620, -50}, 420}),
    [](const testing::TestParamInfo<ByeCase>& info) { return std::string(info.param.name); });

// Three pairs, the smallest odd field: one table played and the bye. The datum is the one
// table's own score, a level match of 15 VPs each, and the pair sitting out has 15 too.
TEST(ByeTableTest, OneTablePlayedBesideTheBye) {
    auto model = eventOf(2, 1, 3);
    seat(*model, 1, {{2, 3}, {1, 0}});
    setBoardScores(*model, 1, {-430, MissingScore});
    ScoreRound(*model, model->RoundList[1]);
    PostRoundResults(*model, 1);
    EXPECT_EQ(model->RoundList[1].Datum[1], -430);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(model->PairList[p].RoundVPs[1], 15) << p;
        EXPECT_EQ(model->PairList[p].Place[1], 1.0) << p;
    }
}

// Without a stored draw no table is known to be the bye's: every table counts, as before.
TEST(ByeTableTest, ARoundWithoutADrawHasNoByeTable) {
    auto model = eventOf(3, 1, 5);
    setBoardScores(*model, 1, {100, 600, 200});
    EXPECT_FALSE(IsByeTable(model->RoundList[1], 3));
    EXPECT_EQ(BoardDatum(*model, model->RoundList[1], 1), 200);
}

// A pair seated at no table of a round, such as one that joined the event after the round was
// drawn, did not play it: reposting the round gives it nothing, so it stays below every pair
// with VPs rather than taking a bye it never had.
TEST(PostRoundResultsTest, APairSeatedNowhereGetsNothing) {
    auto model = eventOf(2, 8, 6);
    seat(*model, 1, {{1, 2}, {3, 4}});
    RoundRec& round = model->RoundList[1];
    round.NSVPs[1] = round.EWVPs[1] = 15;
    round.NSVPs[2] = 2;
    round.EWVPs[2] = 25;
    PostRoundResults(*model, 1);
    EXPECT_EQ(model->PairList[5].RoundVPs[1], 0);
    EXPECT_EQ(model->PairList[6].RoundVPs[1], 0);
    EXPECT_EQ(model->PairList[5].Place[1], 4.5);
    EXPECT_EQ(model->PairList[3].Place[1], 3.0);
    EXPECT_EQ(model->PairList[4].Place[1], 0.0);
}

// The datum's halves go to the even neighbour in integer arithmetic, whatever rounding mode the
// processor is left in.
TEST(BoardDatumTest, RoundsHalfToEvenInEveryRoundingMode) {
    for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        for (const DatumCase& c :
             {DatumCase{{0, 100, 151, 400}, 126}, DatumCase{{0, 100, 149, 400}, 124},
              DatumCase{{-100, -151, 0, -400}, -126}, DatumCase{{-100, -149, 0, -400}, -124},
              DatumCase{{0, 100, 150, 400}, 125}, DatumCase{{0, 101, 150, 400}, 126},
              DatumCase{{0, -101, -150, -400}, -126}}) {
            auto model = eventOf(4, 1);
            setBoardScores(*model, 1, c.scores);
            EXPECT_EQ(BoardDatum(*model, model->RoundList[1], 1), c.datum) << mode;
        }
    }
    std::fesetround(FE_TONEAREST);
}

} // namespace
