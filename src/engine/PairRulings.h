#pragma once

// The director's rulings on a pair: VP adjustments and withdrawal.

#include "engine/Model.h"

#include <string>

namespace quorvane {

// The most VPs one adjustment may add or take away.
inline constexpr int MostAdjustmentVPs = 100;

// The pair's adjustment in round r, or null.
const VPAdjustment* AdjustmentIn(const Pair& pair, int r);
// The VPs adjusted in round r; 0 without an adjustment.
VP AdjustmentVPs(const Pair& pair, int r);
// The round's VPs as every page shows them: those the match earned plus the adjustment.
VP AdjustedRoundVPs(const Pair& pair, int r);

// The adjustments of the pair's rounds 1 to r added up.
VP AdjustmentsToDate(const Pair& pair, int r);
// Whether any of the event's pairs has an adjustment: only then do the pages and exports give
// the adjustments a column of their own.
bool AnyAdjustments(const EventModel& model);

// Sets the pair's adjustment in round r, replacing any it had; an amount of 0 takes it away.
// The places are the caller's to work out again (PlaceScoredRounds from r).
void SetAdjustment(Pair& pair, int r, VP amount, std::string reason);

// Withdraws the pair after round r (1 or more): it keeps its results and stands in the standings,
// but no draw of a later round seats it.
void WithdrawPair(Pair& pair, int r);
// Returns a withdrawn pair to the field.
void ReturnToField(Pair& pair);
bool IsWithdrawn(const Pair& pair);
// Whether the draw of round r may seat the pair.
bool PlaysIn(const Pair& pair, int r);

} // namespace quorvane
