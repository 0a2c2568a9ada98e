#pragma once

#include "engine/DrawExplanation.h"
#include "engine/Model.h"
#include "engine/Random.h"

#include <functional>
#include <string>

namespace quorvane {

inline constexpr const char* NoDrawMessage =
    "Error: Could not find a satisfactory set of assignments!";
// Begins the message of a draw whose search broke down, followed by what went wrong.
inline constexpr const char* DrawInternalErrorMessage =
    "Internal error: no draw was made, because the draw's search went wrong: ";

// The standing order after round r: true when pair p comes before pair q, that is on a lower
// Place[r], or level with it and lower in number; a place that is not a number comes last.
bool standsAbove(const EventModel& model, int r, int p, int q);

// Lists pairs 1..NPairs in SortedPairs[1..NPairs] in the standing order after round r, and
// leaves Taken[1..NPairs] all set. r must be a round index, 0..MaxRounds.
void SortByPlace(EventModel& model, int r);

// Puts each run of pairs level on Place[r] in SortedPairs[1..NPairs] into random order, runs
// from the top down. A run of len pairs takes exactly len numbers below len: each position of
// the run in turn is exchanged with any position of the run, itself included. A pair alone at
// its place takes none.
void ShuffleTies(EventModel& model, int r, RandomSource& random);

// Makes the draw of CurrentRound on the standings after DrawBasisRound (0 = at random): sorts
// and shuffles SortedPairs, seats the first complete seating of the depth-first order that
// avoids every opponent recorded in rounds 1..CurrentRound, and then turns each table round on a
// random number below 1000 above 500. Pairs withdrawn before CurrentRound are left out of the
// seating and go to the end of SortedPairs. With an odd number of pairs to seat the pair left
// over, the last in draw order, sits against the phantom (pair 0) at the table after the others;
// tables beyond it, which withdrawals leave over, stay empty (pair 0 against pair 0).
//
// Returns true with Assignments[1..NTables] filled and Taken set for the seated pairs. When no
// complete seating exists, or the settings lie outside the model's limits, calls
// showMessage(NoDrawMessage) and returns false, with Assignments untouched, Taken[1..NPairs]
// clear and no table turned round. A search that breaks down on a state it cannot reach ends the
// same way, but the message begins with DrawInternalErrorMessage and says what went wrong.
//
// With explanation given, a draw that succeeds also fills it with why each table holds its pairs
// (DrawExplanation.h); a draw that fails leaves it as it was. The tables and the random numbers
// drawn are the same with it or without it.
bool MakeDraw(EventModel& model, RandomSource& random,
              const std::function<void(const std::string&)>& showMessage,
              DrawExplanation* explanation = nullptr);

// Stores Assignments[1..NTables] into the round's NSPair and EWPair and, table by table, each
// pair's opponent into PairList[..].Opponent[round.Number], then sets DrawDone. Every number in
// Assignments[1..NTables] must lie in 0..MaxPairs and round.Number in 0..MaxRounds; a pair at
// two tables ends with the opponent of the later one.
void PostDraw(EventModel& model, RoundRec& round);

} // namespace quorvane
