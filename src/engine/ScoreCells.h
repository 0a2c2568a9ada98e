#pragma once

// A Raw Scores cell as the director types it: a score, a ruling, or nothing yet.

#include "engine/Model.h"

#include <string>
#include <string_view>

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

} // namespace quorvane
