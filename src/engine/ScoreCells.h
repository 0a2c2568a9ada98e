#pragma once

// The score cells of a round: what the director types into one of them, and the cells that need
// the director's attention, listed in the order the Raw Scores grid is read: table by table, and
// along each table board by board.

#include "engine/Model.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// Stores what ParseCell read from typed into table t, board b of the round: a score goes to
// RawScore and takes away any ruling; a ruling is kept beside RawScore with the text as typed,
// and RawScore then holds North-South's own score of a split score and 0 otherwise, so that the
// cell counts as typed wherever RawScore is looked at. An empty text marks the cell missing.
// Returns false, changing nothing, for a text ParseCell refuses.
bool EnterCell(RoundRec& round, int t, int b, std::string_view typed);

// Whether the ruling's cell is one of the event's tables and boards. A round keeps the rulings
// of cells that a smaller setup left out, for when it grows again, but only those within the
// event are scored and saved.
bool IsEventCell(const EventModel& model, const BoardRuling& ruling);

// What the cell shows: the text of its ruling as typed, its score, or nothing when it is missing.
std::string CellText(const RoundRec& round, int t, int b);

struct ScoreCell {
    int table = 0;
    int board = 0; // the position in the round, 1 to NBdsPerRound

    friend bool operator==(const ScoreCell&, const ScoreCell&) = default;
};

// Every cell of the event's tables and boards that holds MissingScore; the bye table, where
// nothing is played, is passed over.
std::vector<ScoreCell> missingScores(const EventModel& model, const RoundRec& round);

// Every cell, the bye table's, missing ones and ruled ones left out, whose score no deal gives
// North-South on that board (isPossibleScore with the board's number, FirstBoard + position - 1).
// A ruled cell is the director's decision, not a score played.
std::vector<ScoreCell> impossibleScores(const EventModel& model, const RoundRec& round);

} // namespace quorvane
