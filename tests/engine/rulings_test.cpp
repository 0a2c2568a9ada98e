#include "engine/Rulings.h"
#include "engine/ScoreCells.h"
#include "engine/Scoring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

Ruling artificial(int ns, int ew) {
    return {RulingKind::Artificial, ns, ew};
}

TEST(ParseCellTest, ReadsScoresAndEveryFormOfRuling) {
    struct Case {
        const char* text;
        Ruling ruling;
    };
    const std::vector<Case> rulings{
        {"NP", {RulingKind::NotPlayed, 0, 0}},
        {" np ", {RulingKind::NotPlayed, 0, 0}},
        {"A+", artificial(3, -3)},
        {"a", artificial(0, 0)},
        {"A-", artificial(-3, 3)},
        {"A+/A-", artificial(3, -3)},
        {"a-/A-", artificial(-3, -3)},
        {"A / A+", artificial(0, 3)},
        {"+3/-1", artificial(3, -1)},
        {"0/-24", artificial(0, -24)},
        {"A+/-2", artificial(3, -2)},
        {"420/-100", {RulingKind::SplitScore, 420, -100}},
        {"-50 / 450", {RulingKind::SplitScore, -50, 450}},
        {"0/-100", {RulingKind::SplitScore, 0, -100}},
    };
    for (const Case& c : rulings) {
        const auto cell = ParseCell(c.text);
        ASSERT_TRUE(cell) << c.text;
        EXPECT_FALSE(cell->Score) << c.text;
        ASSERT_TRUE(cell->Decision) << c.text;
        EXPECT_EQ(*cell->Decision, c.ruling) << c.text;
    }
    for (const auto& [text, score] : std::vector<std::pair<const char*, int>>{
             {"420", 420}, {"-100", -100}, {" +50 ", 50}, {"0", 0}}) {
        const auto cell = ParseCell(text);
        ASSERT_TRUE(cell && cell->Score) << text;
        EXPECT_EQ(*cell->Score, score);
        EXPECT_FALSE(cell->Decision);
    }
}

TEST(ParseCellTest, RefusesEverythingElse) {
    for (const char* text :
         {"",      " ",    "N P",  "NPX",    "A++",     "AA",     "B",
          "A+ A-", "NP/A", "A/NP", "A+/420", "-100/A",  "1/2/3",  "/",
          "420/",  "/3",   "3//4", "Ä+",     "A+/A-/A", "twenty", "99999999999"}) {
        EXPECT_FALSE(ParseCell(text)) << '"' << text << '"';
    }
}

// One board at four tables, North-South's scores 420, 450, -50 and, at table 4, what the case
// types. With table 4 ruled the datum is that of the other three, the highest and the lowest
// left out: 420; so table 1 takes 0 IMPs, table 2 (+30) 1 and table 3 (-470) -10 for
// North-South, the mirror for East-West. A plain 400 at table 4 leaves all four in: the datum is
// the mean of 420 and 400, 410.
struct BoardCase {
    const char* table4;
    int datum;
    int ns4;
    int ew4;
};

const std::vector<BoardCase> boardCases{
    {"400", 410, 0, 0}, // -10 against 410
    {"NP", 420, 0, 0},         {"A+", 420, 3, -3},     {"A", 420, 0, 0},    {"A-", 420, -3, 3},
    {"A+/A-", 420, 3, -3},     {"A-/A-", 420, -3, -3}, {"A/A+", 420, 0, 3}, {"+3/-1", 420, 3, -1},
    {"420/-100", 420, 0, 11},  // NS 420 - 420 = 0; EW as if -100: -520 is 11 for them
    {"-50/450", 420, -10, -1}, // NS -470 is -10; EW as if 450: +30 is 1 against them
};

class RuledBoardTest : public testing::TestWithParam<BoardCase> {
protected:
    void SetUp() override {
        model->NTables = 4;
        model->NPairs = 8;
        model->NBdsPerRound = 1;
        model->MaxBoardNo = 1;
        model->NRoundsToPlay = 1;
        InitRound(*model, round(), 1);
    }
    RoundRec& round() { return model->RoundList[1]; }

    std::unique_ptr<EventModel> model = std::make_unique<EventModel>();
};

TEST_P(RuledBoardTest, LeavesTheRuledTableOutOfTheDatumAndScoresItsRuling) {
    const BoardCase& c = GetParam();
    ASSERT_TRUE(EnterCell(round(), 1, 1, "420"));
    ASSERT_TRUE(EnterCell(round(), 2, 1, "450"));
    ASSERT_TRUE(EnterCell(round(), 3, 1, "-50"));
    ASSERT_TRUE(EnterCell(round(), 4, 1, c.table4));
    ScoreRound(*model, round());
    EXPECT_EQ(round().Datum[1], c.datum);
    const int plain[] = {420, 450, -50};
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(round().NSImps[t][1], IMPsFor(plain[t - 1] - c.datum)) << t;
        EXPECT_EQ(round().EWImps[t][1], -round().NSImps[t][1]) << t;
    }
    EXPECT_EQ(round().NSImps[4][1], c.ns4);
    EXPECT_EQ(round().EWImps[4][1], c.ew4);
    // Each side's total is its own, and so are its VPs: both sides at fault both lose.
    EXPECT_EQ(round().NSTotalImps[4], c.ns4);
    EXPECT_EQ(round().EWTotalImps[4], c.ew4);
    EXPECT_EQ(round().NSVPs[4], VPsFor(c.ns4, 1));
    EXPECT_EQ(round().EWVPs[4], VPsFor(c.ew4, 1));
    EXPECT_EQ(CellText(round(), 4, 1), c.table4);
    EXPECT_EQ(BoardDatum(*model, round(), 1), c.datum);
}

INSTANTIATE_TEST_SUITE_P(Table4, RuledBoardTest, testing::ValuesIn(boardCases));

// Two rulings on the board leave two tables for the datum, their plain mean; every table ruled
// leaves none, and the datum of the split score is 0.
TEST_F(RuledBoardTest, EachRuledTableLeavesTheDatum) {
    EnterCell(round(), 1, 1, "420");
    EnterCell(round(), 2, 1, "450");
    EnterCell(round(), 3, 1, "A");
    EnterCell(round(), 4, 1, "NP");
    ScoreRound(*model, round());
    EXPECT_EQ(round().Datum[1], 435);
    EnterCell(round(), 1, 1, "A+");
    EnterCell(round(), 2, 1, "620/-100");
    ScoreRound(*model, round());
    EXPECT_EQ(round().Datum[1], 0);
    EXPECT_EQ(round().NSImps[2][1], 12);
    EXPECT_EQ(round().EWImps[2][1], 3);
}

TEST_F(RuledBoardTest, ACellTakesAScoreARulingOrNothingAndRefusesTheRest) {
    ASSERT_TRUE(EnterCell(round(), 2, 1, " a+/A- "));
    EXPECT_EQ(CellText(round(), 2, 1), "a+/A-");
    EXPECT_EQ(round().RawScore[2][1], 0); // typed, so no check finds it missing
    ASSERT_NE(RulingAt(round().Rulings, 2, 1), nullptr);
    EXPECT_EQ(RulingAt(round().Rulings, 2, 1)->Decision, artificial(3, -3));

    ASSERT_TRUE(EnterCell(round(), 1, 1, "420/-100"));
    EXPECT_EQ(round().RawScore[1][1], 420);
    EXPECT_FALSE(EnterCell(round(), 1, 1, "A+/420"));
    EXPECT_EQ(CellText(round(), 1, 1), "420/-100");

    ASSERT_TRUE(EnterCell(round(), 1, 1, "110"));
    EXPECT_EQ(RulingAt(round().Rulings, 1, 1), nullptr);
    EXPECT_EQ(CellText(round(), 1, 1), "110");
    ASSERT_TRUE(EnterCell(round(), 2, 1, ""));
    EXPECT_EQ(round().RawScore[2][1], MissingScore);
    EXPECT_EQ(CellText(round(), 2, 1), "");
    EXPECT_TRUE(round().Rulings.empty());

    EnterCell(round(), 3, 1, "NP");
    InitRound(*model, round(), 1);
    EXPECT_TRUE(round().Rulings.empty());
}

// The rulings stay in the order of their cells, whatever order they were typed in, and a cell
// ruled again keeps one ruling.
TEST(RoundRulingsTest, KeepsOneRulingACellInCellOrder) {
    RoundRulings rulings;
    SetRuling(rulings, 3, 1, artificial(3, -3), "A+");
    SetRuling(rulings, 1, 2, artificial(0, 0), "A");
    SetRuling(rulings, 1, 1, {RulingKind::NotPlayed, 0, 0}, "NP");
    SetRuling(rulings, 3, 1, artificial(-3, 3), "A-");
    ASSERT_EQ(rulings.size(), 3U);
    EXPECT_EQ(rulings[0].Typed, "NP");
    EXPECT_EQ(rulings[1].Typed, "A");
    EXPECT_EQ(rulings[2].Typed, "A-");
    ClearRuling(rulings, 1, 2);
    ClearRuling(rulings, 2, 2);
    EXPECT_EQ(RulingAt(rulings, 1, 2), nullptr);
    EXPECT_NE(RulingAt(rulings, 3, 1), nullptr);
}

} // namespace
