#pragma once

#include "engine/Draw.h"
#include "engine/Model.h"
#include "engine/Random.h"
#include "engine/Scoring.h"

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

// A round-robin by the circle method: pair 1000 stays put while the other 999 turn round one
// place a round, so no two pairs meet twice in the 100 rounds.
inline void drawRoundRobin(EventModel& model, int r) {
    const int turning = MaxPairs - 1;
    const int k = r - 1;
    model.Assignments[1] = {MaxPairs, k + 1};
    for (int t = 2; t <= MaxTables; ++t) {
        const int i = t - 1;
        model.Assignments[t] = {(k + i) % turning + 1, (k - i + turning) % turning + 1};
    }
    PostDraw(model, model.RoundList[r]);
}

// The largest event played through: all 100 rounds drawn, scored with random scores and posted,
// the current round the last.
inline std::unique_ptr<EventModel> playedLargestEvent() {
    auto model = largestEvent(MaxRounds);
    model->EventNameStr = "Largest Swiss Pairs";
    model->EventDateStr = "1 January, 2030";
    Random random(20300101);
    for (int r = 1; r <= MaxRounds; ++r) {
        model->CurrentRound = r;
        drawRoundRobin(*model, r);
        FillRandomScores(*model, model->RoundList[r], random);
        ScoreRound(*model, model->RoundList[r]);
        PostRoundResults(*model, r);
    }
    return model;
}

} // namespace quorvane::bench
