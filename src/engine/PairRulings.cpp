/*
 * Keeps a pair's VP adjustments in a list sorted by round, with one entry at most for a round, and
 * its withdrawal as a single round number. SetAdjustment keeps that order, and the queries only
 * read. Places already worked out are not touched here.
 */
#include "engine/PairRulings.h"

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

// Finds the first adjustment of round r or later: where r's entry stands, or where a new one goes
// in. The list must already be sorted by round.
auto adjustmentPlace(std::vector<VPAdjustment>& adjustments, int r) {
    return std::lower_bound(adjustments.begin(), adjustments.end(), r,
                            [](const VPAdjustment& a, int round) { return a.Round < round; });
}

} // namespace

const VPAdjustment* AdjustmentIn(const Pair& pair, int r) {
    const auto it = std::find_if(pair.Adjustments.begin(), pair.Adjustments.end(),
                                 [r](const VPAdjustment& a) { return a.Round == r; });
    return it == pair.Adjustments.end() ? nullptr : &*it;
}

VP AdjustmentVPs(const Pair& pair, int r) {
    const VPAdjustment* adjustment = AdjustmentIn(pair, r);
    return adjustment ? adjustment->Amount : VP{};
}

VP AdjustedRoundVPs(const Pair& pair, int r) {
    return pair.RoundVPs[r] + AdjustmentVPs(pair, r);
}

VP AdjustmentsToDate(const Pair& pair, int r) {
    VP total;
    for (const VPAdjustment& adjustment : pair.Adjustments) {
        if (adjustment.Round <= r) {
            total += adjustment.Amount;
        }
    }
    return total;
}

bool AnyAdjustments(const EventModel& model) {
    for (int p = 1; p <= model.NPairs; ++p) {
        if (!model.PairList[p].Adjustments.empty()) {
            return true;
        }
    }
    return false;
}

void SetAdjustment(Pair& pair, int r, VP amount, std::string reason) {
    auto it = adjustmentPlace(pair.Adjustments, r);
    const bool present = it != pair.Adjustments.end() && it->Round == r;
    // Zero is stored as no entry at all, since AnyAdjustments goes by whether a list is empty.
    if (amount == VP{}) {
        if (present) {
            pair.Adjustments.erase(it);
        }
        return;
    }
    VPAdjustment adjustment{r, amount, std::move(reason)};
    if (present) {
        *it = std::move(adjustment);
    } else {
        pair.Adjustments.insert(it, std::move(adjustment));
    }
}

void WithdrawPair(Pair& pair, int r) {
    // 0 stands for a pair still in the field, so a lower round is raised to 1.
    pair.WithdrawnAfter = std::max(r, 1);
}

void ReturnToField(Pair& pair) {
    pair.WithdrawnAfter = 0;
}

bool IsWithdrawn(const Pair& pair) {
    return pair.WithdrawnAfter > 0;
}

bool PlaysIn(const Pair& pair, int r) {
    // A pair withdrawn after round 3 still plays in round 3, but not in round 4.
    return !IsWithdrawn(pair) || r <= pair.WithdrawnAfter;
}

} // namespace quorvane
