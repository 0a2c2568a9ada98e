#pragma once

#include "engine/Model.h"

#include <string>
#include <vector>

namespace quorvane::publish {

// Rows of cell texts as CSV (RFC 4180): fields separated by commas, each record ending in CR LF,
// and a field that holds a comma, a double quote, a CR or an LF enclosed in double quotes with
// its own double quotes doubled. The texts are written as they are, so UTF-8 stays UTF-8, but
// for a text that begins with =, +, - or @ and is not a number: a spreadsheet would run it as a
// formula, so it is written after an apostrophe ("'=1+1"). Numbers are written as numbers.
std::string csvText(const std::vector<std::vector<std::string>>& rows);

// The event's tables as CSV, each with one header row and then one row per record.
// Standings after round r (1..MaxRounds), in standing order: place ("5=" for a shared place),
// pair number, names, the VPs of each round 1..r and the total.
std::string standingsCsv(const EventModel& model, int r);
// Round r's IMPs by pair number: pair, names, the pair's IMPs on each board, its total IMPs and
// its VPs. The pair seated against the bye has VPs only; one seated nowhere has nothing.
std::string impResultsCsv(const EventModel& model, int r);
// Round r's scores by table: table, NS pair, EW pair and North-South's score on each board,
// empty where none is typed and at the bye's table.
std::string rawScoresCsv(const EventModel& model, int r);
// Round r's draw: table, NS pair and EW pair, "bye" where nobody sits; the pairs are empty
// before the round is drawn.
std::string drawCsv(const EventModel& model, int r);
// The pairs' numbers and names.
std::string namesCsv(const EventModel& model);

} // namespace quorvane::publish
