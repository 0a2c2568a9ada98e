#pragma once

#include "engine/Model.h"
#include "engine/Random.h"
#include "engine/VPScales.h"

#include <cstdint>

namespace quorvane {

// The IMPs of a score difference (a score minus a datum) on the international IMP scale:
// -24..24 with the sign of the difference. 64-bit, so that no typed score can overflow the
// difference.
int IMPsFor(std::int64_t difference);

// The table of round's stored draw at which the phantom (pair 0) sits: with an odd field the
// last, where the pair left over sits out. Nothing is played there, so its scores need not be
// typed, take no part in any datum and earn no IMPs. A round without a stored draw has none.
bool IsByeTable(const RoundRec& round, int t);

// The datum of board position b: the mean of the North-South scores at the tables 1..NTables
// where two pairs played (every table but the bye table) and the board was not ruled, with the
// single highest and the single
// lowest left out, rounded half to even in integer arithmetic. With fewer than three such tables
// nothing can be left out and the datum is their plain mean; with none it is 0.
int BoardDatum(const EventModel& model, const RoundRec& round, int b);

// Fills the round's datums, both sides' IMPs on every board, the IMP totals and the VPs of every
// table on the event's scale from its raw scores and rulings, and sets DatumsDone. Every RawScore
// of the event's tables and boards must hold a score or be ruled, but for the bye table, whose
// IMPs and totals are all 0 whatever it holds; ScoresDone is the caller's to set. A ruled cell
// scores as its ruling says: NP 0 IMPs to both sides, an artificial score each side's figure,
// and a split score each side's own score against the board's datum. Each side's VPs come from
// its own IMP total.
void ScoreRound(const EventModel& model, RoundRec& round);

// Debugging aid: every score of the round becomes one drawn at random among the scores from
// -500 to 500 that a deal can give North-South on its board (possibleScores), board by board,
// and ScoresDone is set. Nothing is scored.
void FillRandomScores(const EventModel& model, RoundRec& round, RandomSource& random);

// Hands the tables' totals and VPs of round r to the pairs seated there, gives the scale's bye VPs
// to the pair seated against the phantom, and works out every pair's Place after round r and again
// after every later round that IsScored, in round order, since their VPs to date count round r's.
// A pair seated at no table of the round gets nothing for it. Round r (1..NRoundsToPlay) must
// have been scored and drawn.
void PostRoundResults(EventModel& model, int r);

// The round's scores are complete and it has been scored, so its results stand in the pairs.
bool IsScored(const RoundRec& round);

// Works out again the Place of every pair 1..NPairs after each round from `from` to
// NRoundsToPlay that IsScored, in round order, from the VPs posted: after a later round was
// corrected, or the field grew or shrank.
void PlaceScoredRounds(EventModel& model, int from);

} // namespace quorvane
