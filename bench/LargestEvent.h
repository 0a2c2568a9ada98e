#pragma once

// The largest event the model holds, as the benchmarks use it: 1000 pairs at 500 tables, 64
// boards a round, 100 rounds, every round drawn and scored, the current round the last.

#include "engine/Draw.h"
#include "engine/Model.h"
#include "engine/Random.h"
#include "engine/Scoring.h"

namespace bench {

// A round-robin by the circle method: pair 1000 stays put while the other 999 turn round one
// place a round, so no two pairs meet twice in the 100 rounds.
inline void drawRoundRobin(quorvane::EventModel& model, int r) {
    using namespace quorvane;
    const int turning = MaxPairs - 1;
    const int k = r - 1;
    model.Assignments[1] = {MaxPairs, k + 1};
    for (int t = 2; t <= MaxTables; ++t) {
        const int i = t - 1;
        model.Assignments[t] = {(k + i) % turning + 1, (k - i + turning) % turning + 1};
    }
    PostDraw(model, model.RoundList[r]);
}

inline void fillLargestEvent(quorvane::EventModel& model) {
    using namespace quorvane;
    model.NPairs = MaxPairs;
    model.NTables = MaxTables;
    model.NBdsPerRound = MaxBoardsPerRound;
    model.NRoundsToPlay = MaxRounds;
    model.MaxBoardNo = MaxBoardsPerRound;
    model.EventNameStr = "Largest Swiss Pairs";
    model.EventDateStr = "1 January, 2030";
    for (int r = 0; r <= MaxRounds; ++r) {
        InitRound(model, model.RoundList[r], r);
    }
    for (int p = 0; p <= MaxPairs; ++p) {
        InitPair(model.PairList[p], p);
    }
    model.EventStarted = true;
    Random random(20300101);
    for (int r = 1; r <= MaxRounds; ++r) {
        model.CurrentRound = r;
        drawRoundRobin(model, r);
        FillRandomScores(model, model.RoundList[r], random);
        ScoreRound(model, model.RoundList[r]);
        PostRoundResults(model, r);
    }
}

} // namespace bench
