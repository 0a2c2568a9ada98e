#pragma once

#include "engine/VictoryPoints.h"

namespace quorvane {

// The VP scale an event scores its matches on.
enum class VPScale {
    TwentyFive,      // the eight 25-point scales, chosen by the number of boards per round
    WBF20Continuous, // the WBF's 20-point scale with two decimals
    WBF20Discrete,   // its whole-number form
};

// One side's VPs, 0..25, for its IMP margin in a match (positive when it won), on the 25-point
// scale that the number of boards per round chooses.
int VPsFor(int margin, int boardsPerRound);

// One side's VPs for its IMP margin on the event's scale. boardsPerRound is taken within 1..64.
VP VPsFor(VPScale scale, int margin, int boardsPerRound);

// The WBF continuous scale for a match of boardsPerRound boards (within 1..64): the winner's VPs
// for a margin of M IMPs are 10 + 10 (1 - tau^(3M/B)) / (1 - tau^3), tau = (sqrt 5 - 1) / 2 and B
// = 15 sqrt(boardsPerRound) the blitz margin, capped at 20 and rounded to the hundredth; the
// loser gets the rest of 20. Where the rounding would make an IMP worth more than the one before
// it, the VPs of the smaller margin are raised by 0.01 until no IMP is.
VP WBFContinuousVPs(int margin, int boardsPerRound);

// The whole-number form: each margin's continuous VPs rounded to the nearest whole VP (a half
// going up), except that where a band of margins for one VP would be narrower than the band
// below it, the boundary between them moves down a margin until none is.
int WBFDiscreteVPs(int margin, int boardsPerRound);

// The VPs of a pair that sits out a round against the phantom: a drawn match on the 25-point
// scales, and the common 12 on the 20-point ones.
inline constexpr int ByeVPs = 15;
inline constexpr int ByeVPsOnTwentyPointScales = 12;
VP ByeVPsOn(VPScale scale);

// Whether the scale's VPs are shown with two decimals.
bool HasDecimals(VPScale scale);

// VPs as the event's pages show them.
std::string formatVPs(VP vps, VPScale scale);

} // namespace quorvane
