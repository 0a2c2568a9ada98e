/*
 * Pins down how pairs, rounds and a new model start out and how VPs are summed. The initialisation
 * tests fill a record with stale values, then check what InitPair or InitRound resets and, for a
 * round, what it leaves alone. InitRound takes its sizes from the model, so they are set before it
 * is called.
 */
#include "engine/Model.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quorvane;

TEST(InitPairTest, NamesThePhantomAndNumberedPairs) {
    Pair pair;
    pair.RoundVPs[3] = 20;
    pair.Place[0] = 4.5;
    InitPair(pair, 0);
    EXPECT_EQ(pair.Name, "Phantom");
    EXPECT_EQ(pair.Number, 0);
    // The same record goes from phantom to pair 12, so nothing of its earlier identity may remain.
    InitPair(pair, 12);
    EXPECT_EQ(pair.Name, "Pair 12");
    EXPECT_EQ(pair.Number, 12);
    for (int r = 0; r <= MaxRounds; ++r) {
        EXPECT_EQ(pair.Place[r], 0.0);
        EXPECT_EQ(pair.Opponent[r], 0);
        EXPECT_EQ(pair.RoundIMPs[r], 0);
        EXPECT_EQ(pair.RoundVPs[r], 0);
    }
}

struct FirstBoardCase {
    int boardsPerRound;
    int setSize;
    std::vector<int> firstBoards; // of rounds 1, 2, ...
};

class InitRoundFirstBoardTest : public testing::TestWithParam<FirstBoardCase> {};

TEST_P(InitRoundFirstBoardTest, WalksThroughTheSetOfBoards) {
    const auto& c = GetParam();
    auto model = std::make_unique<EventModel>();
    model->NTables = 2;
    model->NBdsPerRound = c.boardsPerRound;
    model->MaxBoardNo = c.setSize;
    for (std::size_t i = 0; i < c.firstBoards.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        InitRound(*model, model->RoundList[number], number);
        EXPECT_EQ(model->RoundList[number].FirstBoard, c.firstBoards[i]) << "round " << number;
    }
    // Round 0 lies one whole round before board 1: with 8 boards a round it starts at 1 - 8 = -7,
    // whatever the set size.
    InitRound(*model, model->RoundList[0], 0);
    EXPECT_EQ(model->RoundList[0].FirstBoard, 1 - c.boardsPerRound);
}

// With 8 boards from a set of 32, round 5 would start at 33 and wraps to 1. In the set of 20,
// round 3 would run from 17 to 24, past the end, and the expected start is 17 - 20 = -3, which
// makes its last board 4.
INSTANTIATE_TEST_SUITE_P(Sets, InitRoundFirstBoardTest,
                         testing::Values(FirstBoardCase{8, 32, {1, 9, 17, 25, 1, 9}},
                                         FirstBoardCase{8, 24, {1, 9, 17, 1}},
                                         FirstBoardCase{8, 20, {1, 9, -3}},
                                         FirstBoardCase{8, 8, {1, 1, 1, 1}},
                                         FirstBoardCase{1, 3, {1, 2, 3, 1, 2}}));

TEST(InitRoundTest, MarksOnlyTheEventsScoresMissingAndClearsTheFlags) {
    auto model = std::make_unique<EventModel>();
    model->NTables = 3;
    model->NBdsPerRound = 4;
    model->MaxBoardNo = 32;
    RoundRec& round = model->RoundList[2];
    round.ScoresDone = round.DrawDone = round.DatumsDone = true;
    round.NSPair[1] = 7;
    round.Datum[1] = 430;
    round.RawScore[4][1] = 120; // beyond the tables
    round.RawScore[1][5] = 130; // beyond the boards

    InitRound(*model, round, 2);

    EXPECT_FALSE(round.ScoresDone || round.DrawDone || round.DatumsDone);
    EXPECT_EQ(round.Number, 2);
    for (int t = 1; t <= 3; ++t) {
        for (int b = 1; b <= 4; ++b) {
            EXPECT_EQ(round.RawScore[t][b], MissingScore);
        }
    }
    // Cells outside the 3 tables and 4 boards keep their contents, as do the seats and datums.
    // After InitRound the cleared flags, not zeroes, tell that the round has no draw and no
    // datums.
    EXPECT_EQ(round.RawScore[4][1], 120);
    EXPECT_EQ(round.RawScore[1][5], 130);
    EXPECT_EQ(round.NSPair[1], 7);
    EXPECT_EQ(round.Datum[1], 430);
}

TEST(VPsToDateTest, SumsRoundsOneToR) {
    Pair pair;
    // A sum that began at this slot would give 134 instead of 35 for round 3, and 99 instead of 0
    // for round 0.
    pair.RoundVPs[0] = 99; // never counted
    pair.RoundVPs[1] = 15;
    pair.RoundVPs[2] = 20;
    pair.RoundVPs[3] = 0;
    EXPECT_EQ(VPsToDate(pair, 0), 0);
    EXPECT_EQ(VPsToDate(pair, -1), 0);
    EXPECT_EQ(VPsToDate(pair, 1), 15);
    EXPECT_EQ(VPsToDate(pair, 3), 35);
}

TEST(EventModelTest, StartsEmptyWithTheDocumentedDefaults) {
    auto model = std::make_unique<EventModel>();
    EXPECT_FALSE(model->EventStarted);
    EXPECT_FALSE(model->Debugging);
    EXPECT_EQ(model->NameColWidth, 140);
    EXPECT_EQ(model->NPairs, 0);
    EXPECT_EQ(model->CurrentRound, 0);
    // Even the phantom is nameless in a new model; InitPair has to run before it is called
    // "Phantom".
    EXPECT_EQ(model->PairList[0].Name, "");
    EXPECT_EQ(model->PairList[5].Number, 0);
}
