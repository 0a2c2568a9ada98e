#include "engine/Scoring.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <memory>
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

TEST(FillRandomScoresTest, DrawsBoardByBoardAndSetsOnlyScoresDone) {
    auto model = eventOf(2, 2);
    RoundRec& round = model->RoundList[1];
    round.Datum[1] = 77;
    round.NSImps[1][1] = 3;
    ScriptedRandom random({0, 99, 50, 51});
    FillRandomScores(*model, round, random);

    EXPECT_TRUE(random.usedUp());
    EXPECT_EQ(round.RawScore[1][1], -500);
    EXPECT_EQ(round.RawScore[2][1], 490);
    EXPECT_EQ(round.RawScore[1][2], 0);
    EXPECT_EQ(round.RawScore[2][2], 10);
    EXPECT_TRUE(round.ScoresDone);
    EXPECT_FALSE(round.DatumsDone);
    EXPECT_EQ(round.Datum[1], 77);
    EXPECT_EQ(round.NSImps[1][1], 3);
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

TEST(PostRoundResultsTest, RepostingAnEarlierRoundRecomputesOnlyItsOwnPlaces) {
    auto model = eventOf(1, 8);
    seat(*model, 1, {{1, 2}});
    seat(*model, 2, {{2, 1}});
    RoundRec& r1 = model->RoundList[1];
    RoundRec& r2 = model->RoundList[2];
    r1.NSVPs[1] = 20;
    r1.EWVPs[1] = 10;
    PostRoundResults(*model, 1);
    r2.NSVPs[1] = 16; // pair 2: 26 to date, pair 1: 34
    r2.EWVPs[1] = 14;
    PostRoundResults(*model, 2);
    ASSERT_EQ(model->PairList[1].Place[2], 0.0);

    r1.NSVPs[1] = 5; // a corrected score of round 1 turns it round
    r1.EWVPs[1] = 25;
    PostRoundResults(*model, 1);
    EXPECT_EQ(model->PairList[1].Place[1], 1.0);
    EXPECT_EQ(model->PairList[2].Place[1], 0.0);
    EXPECT_EQ(model->PairList[1].Place[2], 0.0); // unchanged until round 2 is posted again
    EXPECT_EQ(model->PairList[2].Place[2], 1.0);
}

} // namespace
