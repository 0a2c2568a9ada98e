#include "engine/VPScales.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace quorvane {

namespace {

// Each 25-point scale as the lowest margin of its rows from 25-0 up to 16-14: a margin that
// reaches bound i leaves the loser i VPs, one that reaches none is a level 15-15.
using ScaleBounds = std::array<int, 15>;
constexpr std::array<ScaleBounds, 8> twentyFiveScales{{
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
constexpr std::array<int, 7> twentyFiveScaleMaxBoards{9, 13, 15, 18, 22, 26, 30};

const ScaleBounds& twentyFiveScaleFor(int boardsPerRound) {
    const auto it = std::lower_bound(twentyFiveScaleMaxBoards.begin(),
                                     twentyFiveScaleMaxBoards.end(), boardsPerRound);
    return twentyFiveScales[static_cast<std::size_t>(it - twentyFiveScaleMaxBoards.begin())];
}

constexpr int MostBoards = 64;

// The winner's VPs in hundredths for margins 0, 1, ... up to the first that earns 20.
using WinnerTable = std::vector<int>;

WinnerTable continuousTable(int boards) {
    const double tau = (std::sqrt(5.0) - 1.0) / 2.0;
    const double blitz = 15.0 * std::sqrt(static_cast<double>(boards));
    WinnerTable table;
    for (int m = 0; table.empty() || table.back() < 2000; ++m) {
        const double v =
            10.0 + 10.0 * (1.0 - std::pow(tau, 3.0 * m / blitz)) / (1.0 - std::pow(tau, 3.0));
        table.push_back(std::min(2000, static_cast<int>(std::floor(v * 100.0 + 0.5))));
    }
    // Raising the smaller margin's VPs widens the step below it, which may then outgrow the one
    // below that; every raise adds a hundredth and no value passes the next, so this ends.
    bool raised = true;
    while (raised) {
        raised = false;
        for (std::size_t m = 2; m < table.size(); ++m) {
            if (table[m] - table[m - 1] > table[m - 1] - table[m - 2]) {
                table[m - 1] += 1;
                raised = true;
            }
        }
    }
    return table;
}

// The first margin of each whole VP 11..20 for the winner, from the continuous table.
using Boundaries = std::array<int, 10>;

Boundaries discreteBoundaries(const WinnerTable& continuous) {
    Boundaries first{};
    for (int v = 11; v <= 20; ++v) {
        const auto it = std::find_if(continuous.begin(), continuous.end(),
                                     [v](int h) { return h >= v * 100 - 50; });
        first[static_cast<std::size_t>(v - 11)] = static_cast<int>(it - continuous.begin());
    }
    // The band of 10 runs from margin 0; each band is the margins up to the next boundary.
    auto width = [&first](std::size_t band) {
        return first[band] - (band == 0 ? 0 : first[band - 1]);
    };
    bool moved = true;
    while (moved) {
        moved = false;
        for (std::size_t band = 1; band < first.size(); ++band) {
            if (width(band) < width(band - 1)) {
                --first[band - 1];
                moved = true;
            }
        }
    }
    return first;
}

struct TwentyPointTables {
    std::array<WinnerTable, MostBoards + 1> continuous;
    std::array<Boundaries, MostBoards + 1> discrete;
};

const TwentyPointTables& twentyPointTables() {
    static const TwentyPointTables tables = [] {
        TwentyPointTables built;
        for (int n = 1; n <= MostBoards; ++n) {
            const auto i = static_cast<std::size_t>(n);
            built.continuous[i] = continuousTable(n);
            built.discrete[i] = discreteBoundaries(built.continuous[i]);
        }
        return built;
    }();
    return tables;
}

std::size_t tableIndex(int boardsPerRound) {
    return static_cast<std::size_t>(std::clamp(boardsPerRound, 1, MostBoards));
}

// The margin's size as a table index; a margin beyond every table reads as its last row.
std::size_t marginIndex(int margin) {
    return static_cast<std::size_t>(std::min(std::abs(static_cast<long long>(margin)), 1000LL));
}

} // namespace

int VPsFor(int margin, int boardsPerRound) {
    const ScaleBounds& scale = twentyFiveScaleFor(boardsPerRound);
    const auto m = marginIndex(margin);
    const auto loser = static_cast<int>(
        std::find_if(scale.begin(), scale.end(),
                     [m](int bound) { return m >= static_cast<std::size_t>(bound); }) -
        scale.begin());
    return margin <= 0 ? loser : std::min(30 - loser, 25);
}

VP WBFContinuousVPs(int margin, int boardsPerRound) {
    const WinnerTable& table = twentyPointTables().continuous[tableIndex(boardsPerRound)];
    const int winner = table[std::min(marginIndex(margin), table.size() - 1)];
    return VP::fromHundredths(margin >= 0 ? winner : 2000 - winner);
}

int WBFDiscreteVPs(int margin, int boardsPerRound) {
    const Boundaries& first = twentyPointTables().discrete[tableIndex(boardsPerRound)];
    const auto m = marginIndex(margin);
    const auto reached = std::count_if(first.begin(), first.end(), [m](int boundary) {
        return m >= static_cast<std::size_t>(boundary);
    });
    const int winner = 10 + static_cast<int>(reached);
    return margin >= 0 ? winner : 20 - winner;
}

VP VPsFor(VPScale scale, int margin, int boardsPerRound) {
    switch (scale) {
    case VPScale::WBF20Continuous:
        return WBFContinuousVPs(margin, boardsPerRound);
    case VPScale::WBF20Discrete:
        return WBFDiscreteVPs(margin, boardsPerRound);
    case VPScale::TwentyFive:
        break;
    }
    return VPsFor(margin, boardsPerRound);
}

VP ByeVPsOn(VPScale scale) {
    return scale == VPScale::TwentyFive ? ByeVPs : ByeVPsOnTwentyPointScales;
}

bool HasDecimals(VPScale scale) {
    return scale == VPScale::WBF20Continuous;
}

std::string formatVPs(VP vps, VPScale scale) {
    return formatVPs(vps, HasDecimals(scale));
}

} // namespace quorvane
