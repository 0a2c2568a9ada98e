#pragma once

#include "engine/Model.h"
#include "engine/Random.h"

#include <cstdint>

namespace quorvane {

// The IMPs of a score difference (a score minus a datum) on the international IMP scale:
// -24..24 with the sign of the difference. 64-bit, so that no typed score can overflow the
// difference.
int IMPsFor(std::int64_t difference);

// One side's VPs, 0..25, for its IMP margin in a match (positive when it won), on the 25-point
// scale that the number of boards per round chooses.
int VPsFor(int margin, int boardsPerRound);

// The datum of board position b: the mean of the North-South scores at tables 1..NTables with
// the single highest and the single lowest left out, rounded half to even. With fewer than three
// tables nothing can be left out and the datum is the plain mean.
int BoardDatum(const EventModel& model, const RoundRec& round, int b);

// Fills the round's datums, both sides' IMPs on every board, the IMP totals and the VPs of every
// table from its raw scores, and sets DatumsDone. Every RawScore of the event's tables and boards
// must hold a score; ScoresDone is the caller's to set.
void ScoreRound(const EventModel& model, RoundRec& round);

// Debugging aid: every score of the round becomes a random multiple of 10 from -500 to 490,
// drawn board by board, and ScoresDone is set. Nothing is scored.
void FillRandomScores(const EventModel& model, RoundRec& round, RandomSource& random);

// Hands the tables' totals and VPs of round r to the pairs seated there, gives 15 VPs to every
// pair whose recorded opponent is the phantom, and works out every pair's Place after round r.
// Round r must have been scored and drawn.
void PostRoundResults(EventModel& model, int r);

} // namespace quorvane
