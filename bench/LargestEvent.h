#pragma once

#include "engine/Model.h"

#include <memory>

namespace quorvane::bench {

// The largest event as its setup leaves it: 1000 pairs at 500 tables, 64 boards a round, the
// given number of rounds, every round and pair initialised, nothing drawn or scored yet.
inline std::unique_ptr<EventModel> largestEvent(int rounds) {
    auto model = std::make_unique<EventModel>();
    model->NPairs = MaxPairs;
    model->NTables = MaxTables;
    model->NBdsPerRound = MaxBoardsPerRound;
    model->MaxBoardNo = MaxBoardsPerRound;
    model->NRoundsToPlay = rounds;
    for (int r = 0; r <= rounds; ++r) {
        InitRound(*model, model->RoundList[r], r);
    }
    for (int p = 0; p <= MaxPairs; ++p) {
        InitPair(model->PairList[p], p);
    }
    model->EventStarted = true;
    model->CurrentRound = 1;
    return model;
}

} // namespace quorvane::bench
