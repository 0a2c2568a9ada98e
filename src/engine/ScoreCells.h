#pragma once

// The score cells of a round that need the director's attention, in the order the Raw Scores
// grid is read: table by table, and along each table board by board.

#include "engine/Model.h"

#include <vector>

namespace quorvane {

struct ScoreCell {
    int table = 0;
    int board = 0; // the position in the round, 1 to NBdsPerRound

    friend bool operator==(const ScoreCell&, const ScoreCell&) = default;
};

// Every cell of the event's tables and boards that holds MissingScore; the bye table, where
// nothing is played, is passed over.
std::vector<ScoreCell> missingScores(const EventModel& model, const RoundRec& round);

// Every cell, the bye table's and missing ones left out, whose score no deal gives North-South
// on that board (isPossibleScore with the board's number, FirstBoard + position - 1).
std::vector<ScoreCell> impossibleScores(const EventModel& model, const RoundRec& round);

} // namespace quorvane
