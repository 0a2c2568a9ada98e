#include "engine/PossibleScores.h"
#include "engine/ScoreCells.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

TEST(BoardVulnerabilityTest, FollowsTheCycleOfSixteenBoards) {
    using enum Vulnerability;
    const Vulnerability cycle[] = {None, NorthSouth, EastWest,   Both,    NorthSouth, EastWest,
                                   Both, None,       EastWest,   Both,    None,       NorthSouth,
                                   Both, None,       NorthSouth, EastWest};
    for (int board = 1; board <= 16; ++board) {
        EXPECT_EQ(boardVulnerability(board), cycle[board - 1]) << board;
        EXPECT_EQ(boardVulnerability(board + 16), cycle[board - 1]) << board + 16;
        EXPECT_EQ(boardVulnerability(board - 16), cycle[board - 1]) << board - 16;
    }
    EXPECT_EQ(boardVulnerability(0), EastWest);                                 // as board 16
    EXPECT_EQ(boardVulnerability(-3), Both);                                    // as board 13
    EXPECT_EQ(boardVulnerability(std::numeric_limits<int>::min()), EastWest);   // as board 16
    EXPECT_EQ(boardVulnerability(std::numeric_limits<int>::max()), NorthSouth); // as board 15
}

TEST(BoardVulnerabilityTest, IsSaidInWordsAndBySide) {
    EXPECT_STREQ(vulnerabilityWords(boardVulnerability(1)), "none vulnerable");
    EXPECT_STREQ(vulnerabilityWords(boardVulnerability(5)), "NS vulnerable");
    EXPECT_STREQ(vulnerabilityWords(boardVulnerability(6)), "EW vulnerable");
    EXPECT_STREQ(vulnerabilityWords(boardVulnerability(7)), "both vulnerable");
    EXPECT_TRUE(isVulnerable(Vulnerability::NorthSouth, true));
    EXPECT_FALSE(isVulnerable(Vulnerability::NorthSouth, false));
    EXPECT_FALSE(isVulnerable(Vulnerability::EastWest, true));
    EXPECT_TRUE(isVulnerable(Vulnerability::Both, false));
    EXPECT_FALSE(isVulnerable(Vulnerability::None, true));
}

struct ScoreCase {
    int score;
    // Possible on boards 1 (none), 2 (NS), 3 (EW) and 4 (both vulnerable).
    bool none, ns, ew, both;
    const char* deal;
};

// Each worked out by hand from the scoring table.
const ScoreCase Scores[] = {
    {0, true, true, true, true, "passed out"},
    {420, true, false, true, false, "4S made, NS not vulnerable; vulnerable, no contract gives it"},
    {620, false, true, false, true, "4S made, NS vulnerable; not vulnerable, nothing gives it"},
    {-620, false, false, true, true, "4S made by EW, vulnerable"},
    {1430, true, true, true, true, "6S made vulnerable; 1C redoubled with six over, not"},
    {-1100, true, true, true, true, "NS doubled, down 4 vulnerable or down 5 not"},
    {2980, false, true, false, true, "7NT redoubled made, vulnerable"},
    {3160, false, true, false, true, "1NT redoubled with six over, vulnerable: the highest"},
    {-7600, false, true, false, true, "NS redoubled, down 13 vulnerable: the lowest"},
    {-7000, true, true, true, true, "redoubled, down 13 not vulnerable or down 12 vulnerable"},
    {-50, true, false, true, false, "NS down 1 undoubled, not vulnerable"},
    {50, true, true, false, false, "EW down 1 undoubled, not vulnerable"},
    {4200, false, false, false, false, "no deal: a zero too many"},
    {425, false, false, false, false, "no deal: not a multiple of 10"},
    {10, false, false, false, false, "no deal"},
    {-9999, false, false, false, false, "the mark of a missing score"},
    {std::numeric_limits<int>::min(), false, false, false, false, "no deal"},
    {std::numeric_limits<int>::max(), false, false, false, false, "no deal"},
};

TEST(PossibleScoreTest, KnowsWhichScoresADealCanGivePerVulnerability) {
    for (const ScoreCase& c : Scores) {
        EXPECT_EQ(isPossibleScore(c.score, 1), c.none) << c.score << ": " << c.deal;
        EXPECT_EQ(isPossibleScore(c.score, 2), c.ns) << c.score << ": " << c.deal;
        EXPECT_EQ(isPossibleScore(c.score, 3), c.ew) << c.score << ": " << c.deal;
        EXPECT_EQ(isPossibleScore(c.score, 4), c.both) << c.score << ": " << c.deal;
        // Board 17 is dealt at the vulnerability of board 1, board 0 at that of board 16 (EW).
        EXPECT_EQ(isPossibleScore(c.score, 17), c.none) << c.score;
        EXPECT_EQ(isPossibleScore(c.score, 0), c.ew) << c.score;
    }
}

// Contracts made and penalties of the declaring side, each worked out by hand: possible for
// North-South declaring at that vulnerability and, negated, for East-West. No score that is not
// a multiple of 10 is possible anywhere in the table's range.
TEST(PossibleScoreTest, TakesEachSidesScoresAtItsOwnVulnerability) {
    struct Declared {
        int score;
        bool vulnerable;
    };
    const Declared declared[] = {
        {70, false},  {90, true},    {110, false},  {140, true},   {400, false},  {600, true},
        {920, false}, {1370, true},  {1440, false}, {2140, true},  {470, false},  {670, true},
        {-100, true}, {-300, false}, {-500, true},  {-800, false}, {-1400, true}, {-2300, false}};
    for (const Declared& d : declared) {
        EXPECT_TRUE(isPossibleScore(d.score, d.vulnerable ? 2 : 1)) << d.score;
        EXPECT_TRUE(isPossibleScore(-d.score, d.vulnerable ? 3 : 1)) << d.score;
    }
    for (int score = -7600; score <= 3160; ++score) {
        if (score % 10 != 0) {
            ASSERT_FALSE(isPossibleScore(score, 4)) << score;
        }
    }
}

class ScoreCellsTest : public testing::Test {
protected:
    // Table 1 scores +620 on every board, table 2 -620, table 3 100.
    void SetUp() override {
        m_model->NTables = 3;
        m_model->NPairs = 5;
        m_model->NBdsPerRound = 3;
        m_round.FirstBoard = 4; // boards 4, 5 and 6: both, NS and EW vulnerable
        m_round.RawScore[1][1] = 620;
        m_round.RawScore[1][2] = 620;
        m_round.RawScore[1][3] = 620;
        m_round.RawScore[2][1] = -620;
        m_round.RawScore[2][2] = -620;
        m_round.RawScore[2][3] = -620;
        m_round.RawScore[3][1] = 100;
        m_round.RawScore[3][2] = 100;
        m_round.RawScore[3][3] = 100;
    }

    std::unique_ptr<EventModel> m_model = std::make_unique<EventModel>();
    RoundRec m_round;
};

TEST_F(ScoreCellsTest, ListsEveryMissingScoreTableByTableAndBoardByBoard) {
    EXPECT_EQ(missingScores(*m_model, m_round), std::vector<ScoreCell>{});
    m_round.RawScore[3][1] = MissingScore;
    m_round.RawScore[1][3] = MissingScore;
    m_round.RawScore[2][2] = MissingScore;
    m_round.RawScore[1][2] = MissingScore;
    EXPECT_EQ(missingScores(*m_model, m_round),
              (std::vector<ScoreCell>{{1, 2}, {1, 3}, {2, 2}, {3, 1}}));
    // Beyond the event's tables and boards nothing counts.
    m_round.RawScore[4][1] = MissingScore;
    m_round.RawScore[1][4] = MissingScore;
    EXPECT_EQ(missingScores(*m_model, m_round).size(), 4U);
}

TEST_F(ScoreCellsTest, PassesOverTheByeTable) {
    m_round.DrawDone = true;
    m_round.NSPair[1] = 1;
    m_round.EWPair[1] = 2;
    m_round.NSPair[2] = 3;
    m_round.EWPair[2] = 4;
    m_round.NSPair[3] = 5; // against the phantom
    m_round.RawScore[3][2] = MissingScore;
    m_round.RawScore[3][3] = 4200;
    m_round.RawScore[2][3] = MissingScore;
    EXPECT_EQ(missingScores(*m_model, m_round), (std::vector<ScoreCell>{{2, 3}}));
    EXPECT_EQ(impossibleScores(*m_model, m_round), (std::vector<ScoreCell>{{1, 3}, {2, 2}}));
}

// +620 is made only by a vulnerable North-South (boards 4 and 5), -620 only against a
// vulnerable East-West (boards 4 and 6); a missing score is missing, not impossible.
TEST_F(ScoreCellsTest, ListsEveryScoreNoDealGivesAtItsBoard) {
    m_round.RawScore[3][2] = 4200;
    m_round.RawScore[3][3] = MissingScore;
    EXPECT_EQ(impossibleScores(*m_model, m_round),
              (std::vector<ScoreCell>{{1, 3}, {2, 2}, {3, 2}}));
    // Board numbers past the end of the set keep their place in the cycle: -12 is as board 4.
    m_round.FirstBoard = -12;
    EXPECT_EQ(impossibleScores(*m_model, m_round),
              (std::vector<ScoreCell>{{1, 3}, {2, 2}, {3, 2}}));
    m_round.FirstBoard = std::numeric_limits<int>::max() - 11; // as board 4 too, and no overflow
    EXPECT_EQ(impossibleScores(*m_model, m_round),
              (std::vector<ScoreCell>{{1, 3}, {2, 2}, {3, 2}}));
}

} // namespace
