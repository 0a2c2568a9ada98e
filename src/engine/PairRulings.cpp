#include "engine/PairRulings.h"

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

auto adjustmentPlace(std::vector<VPAdjustment>& adjustments, int r) {
    return std::lower_bound(adjustments.begin(), adjustments.end(), r,
                            [](const VPAdjustment& a, int round) { return a.Round < round; });
}

// Counts beyond the model, which the writer refuses, are taken within it here.
int pairsOf(const EventModel& model) {
    return std::clamp(model.NPairs, 0, MaxPairs);
}
int roundsOf(const EventModel& model) {
    return std::clamp(model.NRoundsToPlay, 0, MaxRounds);
}

bool allWhole(const EventModel& model) {
    for (int p = 1; p <= pairsOf(model); ++p) {
        const Pair& pair = model.PairList[p];
        const auto first = pair.RoundVPs.begin() + 1;
        if (!std::all_of(first, first + roundsOf(model), [](VP vps) { return vps.isWhole(); })) {
            return false;
        }
    }
    for (int r = 1; r <= roundsOf(model); ++r) {
        const RoundRec& round = model.RoundList[r];
        for (int t = 1; t <= std::clamp(model.NTables, 0, MaxTables); ++t) {
            if (!round.NSVPs[t].isWhole() || !round.EWVPs[t].isWhole()) {
                return false;
            }
        }
    }
    return true;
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

void SetAdjustment(Pair& pair, int r, VP amount, std::string reason) {
    auto it = adjustmentPlace(pair.Adjustments, r);
    const bool present = it != pair.Adjustments.end() && it->Round == r;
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
    pair.WithdrawnAfter = std::max(r, 1);
}

void ReturnToField(Pair& pair) {
    pair.WithdrawnAfter = 0;
}

bool IsWithdrawn(const Pair& pair) {
    return pair.WithdrawnAfter > 0;
}

bool PlaysIn(const Pair& pair, int r) {
    return !IsWithdrawn(pair) || r <= pair.WithdrawnAfter;
}

bool UsesRulings(const EventModel& model) {
    const auto rounds = model.RoundList.begin() + 1;
    const bool ruled = std::any_of(rounds, rounds + roundsOf(model),
                                   [](const RoundRec& round) { return !round.Rulings.empty(); });
    const auto pairs = model.PairList.begin() + 1;
    const bool pairRuled = std::any_of(pairs, pairs + pairsOf(model), [](const Pair& pair) {
        return !pair.Adjustments.empty() || IsWithdrawn(pair);
    });
    return model.Scale != VPScale::TwentyFive || ruled || pairRuled || !allWhole(model);
}

} // namespace quorvane
