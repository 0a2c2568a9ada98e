/*
 * Checks the conversions from score difference to IMPs and from IMP margin to VPs against tables
 * written out here, so a wrong threshold in the engine shows up as a failed band edge. The IMP
 * test walks a list of bands directly. The VP tests first parse one column of a text table into
 * bands, then try each band's edges from the winner's and the loser's side. A parameter pairs a
 * number of boards per round with the column expected to apply, so the choice of scale is tested
 * together with its values.
 */
#include "engine/Scoring.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using quorvane::IMPsFor;
using quorvane::VPsFor;

// The IMP scale as published: each band with the IMPs it is worth.
struct IMPBand {
    int low;
    int high;
    int imps;
};

// Bands are inclusive at both ends and each starts one past the last, so testing the edges alone
// pins every threshold: 19 must give 0 and 20 must give 1.
const std::vector<IMPBand> impScale{
    {0, 19, 0},       {20, 49, 1},      {50, 89, 2},      {90, 129, 3},     {130, 169, 4},
    {170, 219, 5},    {220, 269, 6},    {270, 319, 7},    {320, 369, 8},    {370, 429, 9},
    {430, 499, 10},   {500, 599, 11},   {600, 749, 12},   {750, 899, 13},   {900, 1099, 14},
    {1100, 1299, 15}, {1300, 1499, 16}, {1500, 1749, 17}, {1750, 1999, 18}, {2000, 2249, 19},
    {2250, 2499, 20}, {2500, 2999, 21}, {3000, 3499, 22}, {3500, 3999, 23}};

TEST(IMPsForTest, EveryBandEdgeInBothSigns) {
    for (const auto& band : impScale) {
        for (const int m : {band.low, band.high}) {
            EXPECT_EQ(IMPsFor(m), band.imps) << m;
            EXPECT_EQ(IMPsFor(-m), -band.imps) << -m;
        }
    }
}

TEST(IMPsForTest, FourThousandAndBeyondIsTwentyFour) {
    // The largest value is the widest gap between two 32-bit scores, 2147483647 - (-2147483648) =
    // 4294967295, which needs a 64-bit argument.
    for (const long long m : {4000LL, 4001LL, 25000LL, 2147483647LL, 4294967295LL}) {
        EXPECT_EQ(IMPsFor(m), 24) << m;
        EXPECT_EQ(IMPsFor(-m), -24) << -m;
    }
}

// The eight VP scales as published: for each result (winner-loser) the band of IMP margins on
// each scale. "51+" is open above.
const char* const vpTable = R"(
15-15 | 0-1 | 0-1 | 0-2 | 0-2 | 0-2 | 0-3 | 0-3 | 0-3
16-14 | 2-5 | 2-6 | 3-7 | 3-7 | 3-8 | 4-9 | 4-10 | 4-10
17-13 | 6-8 | 7-9 | 8-10 | 8-11 | 9-12 | 10-14 | 11-15 | 11-16
18-12 | 9-11 | 10-12 | 11-14 | 12-15 | 13-16 | 15-19 | 16-20 | 17-22
19-11 | 12-14 | 13-16 | 15-18 | 16-19 | 17-21 | 20-24 | 21-25 | 23-28
20-10 | 15-17 | 17-20 | 19-22 | 20-23 | 22-26 | 25-29 | 26-31 | 29-34
21-9 | 18-20 | 21-24 | 23-26 | 24-27 | 27-31 | 30-34 | 32-37 | 35-40
22-8 | 21-23 | 25-28 | 27-30 | 28-31 | 32-36 | 35-39 | 38-43 | 41-46
23-7 | 24-26 | 29-32 | 31-34 | 32-36 | 37-41 | 40-45 | 44-49 | 47-52
24-6 | 27-29 | 33-36 | 35-38 | 37-41 | 42-47 | 46-51 | 50-55 | 53-58
25-5 | 30-33 | 37-40 | 39-43 | 42-46 | 48-53 | 52-57 | 56-61 | 59-65
25-4 | 34-37 | 41-45 | 44-48 | 47-52 | 54-59 | 58-64 | 62-68 | 66-73
25-3 | 38-41 | 46-50 | 49-54 | 53-58 | 60-65 | 65-71 | 69-76 | 74-82
25-2 | 42-45 | 51-55 | 55-60 | 59-64 | 66-72 | 72-79 | 77-85 | 83-91
25-1 | 46-50 | 56-61 | 61-66 | 65-71 | 73-79 | 80-87 | 86-94 | 92-100
25-0 | 51+ | 62+ | 67+ | 72+ | 80+ | 88+ | 95+ | 101+
)";

struct VPBand {
    int winner;
    int loser;
    int low;
    int high; // -1 when open above
};

// The bands of one scale (1..8), read from the table above.
std::vector<VPBand> bandsOfScale(int scale) {
    std::vector<VPBand> bands;
    std::istringstream lines(vpTable);
    std::string line;
    while (std::getline(lines, line)) {
        // The raw string opens with a newline, so the first line read is empty.
        if (line.empty()) {
            continue;
        }
        std::istringstream cells(line);
        VPBand band{};
        char dash = 0;
        char bar = 0;
        cells >> band.winner >> dash >> band.loser;
        std::string range;
        // Each pass overwrites the range, leaving the wanted column: scale 3 on the 16-14 row
        // reads 2-5, 2-6 and ends with 3-7.
        for (int s = 1; s <= scale; ++s) {
            cells >> bar >> range;
        }
        // The separator also tells the kind of band: "2-5" gives 2 and 5, while "51+" gives 51 and
        // -1.
        const auto split = range.find_first_of("-+");
        band.low = std::stoi(range.substr(0, split));
        band.high = range[split] == '+' ? -1 : std::stoi(range.substr(split + 1));
        bands.push_back(band);
    }
    return bands;
}

struct ScaleChoice {
    int boardsPerRound;
    int scale;
};

class VPsForTest : public testing::TestWithParam<ScaleChoice> {};

// Each scale is checked at both ends of its range of boards per round, so the choice of scale is
// pinned at every boundary as well.
TEST_P(VPsForTest, EveryBandEdgeGivesItsResultToBothSides) {
    const auto [boards, scale] = GetParam();
    for (const auto& band : bandsOfScale(scale)) {
        std::vector<int> margins{band.low};
        // An open band has no upper edge, so a margin far inside it stands in: 51 is tried with
        // 1051.
        margins.push_back(band.high < 0 ? band.low + 1000 : band.high);
        for (const int m : margins) {
            EXPECT_EQ(VPsFor(m, boards), band.winner) << "margin " << m;
            EXPECT_EQ(VPsFor(-m, boards), band.loser) << "margin " << -m;
        }
    }
}

// Both sides of each switch appear: 9 boards must still use scale 1 and 10 must use scale 2.
INSTANTIATE_TEST_SUITE_P(AllScales, VPsForTest,
                         testing::Values(ScaleChoice{1, 1}, ScaleChoice{9, 1}, ScaleChoice{10, 2},
                                         ScaleChoice{13, 2}, ScaleChoice{14, 3}, ScaleChoice{15, 3},
                                         ScaleChoice{16, 4}, ScaleChoice{18, 4}, ScaleChoice{19, 5},
                                         ScaleChoice{22, 5}, ScaleChoice{23, 6}, ScaleChoice{26, 6},
                                         ScaleChoice{27, 7}, ScaleChoice{30, 7}, ScaleChoice{31, 8},
                                         ScaleChoice{64, 8}));

// Past the 25-5 band only the loser's VPs fall: with 8 boards, 33 gives 25-5 but 34 gives 25-4.
TEST(VPsForTest, ExamplesOfTheScales) {
    EXPECT_EQ(VPsFor(0, 8), 15);
    EXPECT_EQ(VPsFor(-1, 8), 15);
    EXPECT_EQ(VPsFor(33, 8), 25);
    EXPECT_EQ(VPsFor(-33, 8), 5);
    EXPECT_EQ(VPsFor(-34, 8), 4);
    EXPECT_EQ(VPsFor(-51, 8), 0);
    EXPECT_EQ(VPsFor(3, 24), 15);
    EXPECT_EQ(VPsFor(-4, 24), 14);
    EXPECT_EQ(VPsFor(-100, 64), 1);
    EXPECT_EQ(VPsFor(-101, 64), 0);
}
