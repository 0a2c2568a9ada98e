#include "engine/VPScales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

constexpr int MostBoards = 64;

// The first margin at which the continuous scale gives the winner 20.
int blitzMargin(int boards) {
    return static_cast<int>(std::ceil(15.0 * std::sqrt(static_cast<double>(boards))));
}

} // namespace

TEST(WBFContinuousTest, GivesThePublishedFiguresForTwentyBoards) {
    struct Figure {
        int margin;
        VP winner;
    };
    const std::vector<Figure> published{
        {0, VP::fromHundredths(1000)}, {1, VP::fromHundredths(1028)}, {2, VP::fromHundredths(1055)},
        {blitzMargin(20), 20},         {blitzMargin(20) + 1, 20},     {500, 20}};
    for (const auto& [margin, winner] : published) {
        EXPECT_EQ(WBFContinuousVPs(margin, 20), winner) << "margin " << margin;
        EXPECT_EQ(WBFContinuousVPs(-margin, 20), VP(20) - winner) << "margin " << -margin;
    }
    EXPECT_EQ(formatVPs(WBFContinuousVPs(0, 20), VPScale::WBF20Continuous), "10.00");
    EXPECT_EQ(formatVPs(WBFContinuousVPs(-1, 20), VPScale::WBF20Continuous), "9.72");
}

// Over every match length: 10.00 for a draw, 20.00 from the blitz margin on, each side's VPs
// adding up to 20, every extra IMP worth something until 20, and no IMP worth more than the one
// before it; near the formula, as only the rounding and its correction (a few hundredths near
// the top of long matches) may move a figure.
TEST(WBFContinuousTest, EveryMatchLengthHoldsTheScaleRules) {
    const double tau = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int n = 1; n <= MostBoards; ++n) {
        const int blitz = blitzMargin(n);
        EXPECT_EQ(WBFContinuousVPs(0, n), 10) << n;
        EXPECT_EQ(WBFContinuousVPs(blitz, n), 20) << n;
        std::int64_t step = 1000;
        for (int m = 1; m <= blitz; ++m) {
            const VP v = WBFContinuousVPs(m, n);
            const std::int64_t next = v.hundredths() - WBFContinuousVPs(m - 1, n).hundredths();
            EXPECT_TRUE(next > 0 || v == 20) << n << " boards, margin " << m;
            EXPECT_LE(next, step) << n << " boards, margin " << m;
            step = next;
            EXPECT_EQ(v + WBFContinuousVPs(-m, n), 20) << n << " boards, margin " << m;
            const double exact =
                std::min(20.0, 10.0 + 10.0 * (1 - std::pow(tau, 3.0 * m / (15.0 * std::sqrt(n)))) /
                                          (1 - std::pow(tau, 3.0)));
            EXPECT_NEAR(static_cast<double>(v.hundredths()) / 100.0, exact, 0.0351)
                << n << " boards, margin " << m;
        }
    }
}

// Nearest whole VP: the two decimals of 20 boards round to 10 for margins 0 and 1 (10.28).
TEST(WBFDiscreteTest, RoundsTheContinuousScaleToTheNearestWholeVP) {
    EXPECT_EQ(WBFDiscreteVPs(0, 20), 10);
    EXPECT_EQ(WBFDiscreteVPs(1, 20), 10);
    EXPECT_EQ(WBFDiscreteVPs(-1, 20), 10);
    EXPECT_EQ(WBFDiscreteVPs(2, 20), 11); // 10.55
    EXPECT_EQ(WBFDiscreteVPs(-2, 20), 9);
    EXPECT_EQ(WBFDiscreteVPs(500, 20), 20);
    EXPECT_EQ(WBFDiscreteVPs(-500, 20), 0);
}

// Every band of margins for one whole VP at least as wide as the band below it, the band of 10
// counted from margin 0; each band stays within a margin of where plain rounding puts it.
TEST(WBFDiscreteTest, EveryBandIsAtLeastAsWideAsTheOneBefore) {
    for (int n = 1; n <= MostBoards; ++n) {
        std::vector<int> widths(11, 0); // winners' VPs 10..20
        for (int m = 0; m <= blitzMargin(n) + 1; ++m) {
            const int v = WBFDiscreteVPs(m, n);
            ASSERT_GE(v, 10) << n;
            ASSERT_LE(v, 20) << n;
            EXPECT_EQ(v + WBFDiscreteVPs(-m, n), 20) << n << " boards, margin " << m;
            if (m > 0) {
                EXPECT_GE(v, WBFDiscreteVPs(m - 1, n)) << n << " boards, margin " << m;
            }
            const double rounded =
                std::floor(static_cast<double>(WBFContinuousVPs(m, n).hundredths()) / 100.0 + 0.5);
            EXPECT_LE(std::abs(v - rounded), 1.0) << n << " boards, margin " << m;
            ++widths[static_cast<std::size_t>(v - 10)];
        }
        EXPECT_EQ(WBFDiscreteVPs(blitzMargin(n), n), 20) << n;
        for (std::size_t band = 1; band < 10; ++band) {
            EXPECT_GE(widths[band], 1) << n << " boards, VP " << band + 10;
            EXPECT_GE(widths[band], widths[band - 1]) << n << " boards, VP " << band + 10;
        }
    }
}

TEST(VPScaleTest, EachScaleScoresItsOwnWayAndGivesItsBye) {
    EXPECT_EQ(VPsFor(VPScale::TwentyFive, 33, 8), 25);
    EXPECT_EQ(VPsFor(VPScale::TwentyFive, -33, 8), 5);
    EXPECT_EQ(VPsFor(VPScale::WBF20Continuous, 2, 20), VP::fromHundredths(1055));
    EXPECT_EQ(VPsFor(VPScale::WBF20Discrete, 2, 20), 11);
    EXPECT_EQ(ByeVPsOn(VPScale::TwentyFive), 15);
    EXPECT_EQ(ByeVPsOn(VPScale::WBF20Continuous), 12);
    EXPECT_EQ(ByeVPsOn(VPScale::WBF20Discrete), 12);
    // Margins far beyond any board's IMPs, as a damaged file may give, stay on the scale.
    for (const int margin : {2147483647, -2147483647 - 1}) {
        EXPECT_EQ(VPsFor(VPScale::WBF20Continuous, margin, 64), margin > 0 ? 20 : 0);
        EXPECT_EQ(VPsFor(VPScale::TwentyFive, margin, 64), margin > 0 ? 25 : 0);
    }
}

TEST(VPTextTest, WritesAndReadsHundredths) {
    struct Case {
        VP vps;
        bool decimals;
        const char* text;
    };
    const std::vector<Case> cases{{15, false, "15"},
                                  {15, true, "15.00"},
                                  {VP::fromHundredths(1028), false, "10.28"},
                                  {VP::fromHundredths(-50), false, "-0.50"},
                                  {VP::fromHundredths(-305), true, "-3.05"},
                                  {-3, false, "-3"}};
    for (const Case& c : cases) {
        EXPECT_EQ(formatVPs(c.vps, c.decimals), c.text);
        EXPECT_EQ(parseVPs(c.text), c.vps) << c.text;
    }
    EXPECT_EQ(parseVPs("+2.5"), VP::fromHundredths(250));
    for (const char* refused : {"", "-", "1.", ".5", "1.234", "1,5", "1e2", "12a", "1234567890"}) {
        EXPECT_FALSE(parseVPs(refused)) << refused;
    }
}
