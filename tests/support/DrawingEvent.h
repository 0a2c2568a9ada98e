#pragma once

#include "engine/Model.h"

namespace quorvane::test {

// An event of n pairs about to be drawn for round current on the standings after round basis:
// its pairs and rounds initialised, the tables enough for them, the bye table where n is odd.
inline void beginDrawing(EventModel& model, int n, int current, int basis) {
    model.NPairs = n;
    model.NTables = n / 2 + n % 2;
    model.OddPairs = n % 2 != 0;
    model.CurrentRound = current;
    model.DrawBasisRound = basis;
    for (int p = 0; p <= n; ++p) {
        InitPair(model.PairList[p], p);
    }
    for (int r = 0; r <= MaxRounds; ++r) {
        model.RoundList[r].Number = r;
    }
}

} // namespace quorvane::test
