#pragma once

#include "engine/Draw.h"
#include "engine/Model.h"

#include <memory>
#include <utility>
#include <vector>

// An event as an accepted first setup leaves it, for tests that start on a later page: every
// round and pair reset, the current round 1.
inline std::unique_ptr<quorvane::EventModel> smallEvent(int pairs, int rounds, int boards,
                                                        int setSize) {
    auto model = std::make_unique<quorvane::EventModel>();
    model->NPairs = pairs;
    model->NRoundsToPlay = rounds;
    model->NBdsPerRound = boards;
    model->MaxBoardNo = setSize;
    model->OddPairs = pairs % 2 != 0;
    model->NTables = pairs / 2 + (model->OddPairs ? 1 : 0);
    model->EventNameStr = "Merriton Swiss Pairs";
    model->EventDateStr = "17 August, 2002";
    for (int r = 0; r <= rounds; ++r) {
        quorvane::InitRound(*model, model->RoundList[r], r);
    }
    for (int p = 0; p <= pairs; ++p) {
        quorvane::InitPair(model->PairList[p], p);
    }
    model->EventStarted = true;
    model->CurrentRound = 1;
    return model;
}

// Stores a draw for round r, table 1 first, as a passing check of the Draw page would.
inline void seat(quorvane::EventModel& model, int r,
                 const std::vector<std::pair<int, int>>& tables) {
    int t = 0;
    for (const auto& [ns, ew] : tables) {
        ++t;
        model.Assignments[t] = {ns, ew};
    }
    quorvane::PostDraw(model, model.RoundList[r]);
}
