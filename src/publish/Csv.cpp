/*
 * Builds the CSV exports of an event: standings, IMPs, raw scores, draw and names. Each exporter
 * fills a vector of rows, headings first and then one row per pair or table, and passes it to
 * csvText, which alone deals with commas, quotes and line ends. Cells are therefore plain texts
 * until that last step, and an empty text stands for a figure that is not shown. Counts from the
 * model go through tablesOf, boardsOf and pairsOf before they bound a loop over the model's
 * 1-based arrays.
 */
#include "publish/Csv.h"

#include "engine/PairRulings.h"
#include "engine/Scoring.h"
#include "publish/Figures.h"
#include "publish/ResultsView.h"

#include <algorithm>
#include <string_view>

namespace quorvane::publish {

namespace {

using Rows = std::vector<std::vector<std::string>>;

bool needsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// An optional sign, digits, and a decimal point with digits after it or not.
bool isNumber(std::string_view field) {
    // Starts after a sign if there is one. "-12", "5." and "-.5" are numbers; "-", "." and "1e5"
    // are not, because a digit is needed on one side of the point and nothing may follow.
    std::size_t i = field.empty() || (field[0] != '-' && field[0] != '+') ? 0 : 1;
    const std::size_t digitsFrom = i;
    while (i < field.size() && isDigit(field[i])) {
        ++i;
    }
    const bool whole = i > digitsFrom;
    if (i < field.size() && field[i] == '.') {
        // The increment steps over the point first, so fraction marks where its digits begin and i
        // > fraction means there was at least one.
        const std::size_t fraction = ++i;
        while (i < field.size() && isDigit(field[i])) {
            ++i;
        }
        return i == field.size() && (whole || i > fraction);
    }
    return whole && i == field.size();
}

// The number test keeps negative scores usable: "-50" stays a number, while "-A1" counts as a
// formula.
bool looksLikeFormula(std::string_view field) {
    return !field.empty() && std::string_view("=+-@").find(field[0]) != std::string_view::npos &&
           !isNumber(field);
}

// A text a spreadsheet would run as a formula is written after an apostrophe.
void appendField(std::string& out, std::string_view field) {
    const bool quoted = needsQuotes(field);
    if (quoted) {
        out += '"';
    }
    // The apostrophe goes inside the quotes, where a reader takes it as part of the text: =A1,B1
    // becomes "'=A1,B1".
    if (looksLikeFormula(field)) {
        out += '\'';
    }
    for (const char c : field) {
        // Doubling needs no check of quoted, since a field that holds a double quote has already
        // been found to need quotes.
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    if (quoted) {
        out += '"';
    }
}

int tablesOf(const EventModel& model) {
    return std::clamp(model.NTables, 0, MaxTables);
}

int boardsOf(const EventModel& model) {
    return std::clamp(model.NBdsPerRound, 0, MaxBoardsPerRound);
}

int pairsOf(const EventModel& model) {
    return std::clamp(model.NPairs, 0, MaxPairs);
}

// Returns a reference into the model, so the model must outlive it. A round number outside
// 0..MaxRounds yields the nearest end of the list.
const RoundRec& roundOf(const EventModel& model, int r) {
    return model.RoundList[std::clamp(r, 0, MaxRounds)];
}

std::vector<std::string> boardHeadings(const EventModel& model, const RoundRec& round,
                                       std::vector<std::string> row) {
    for (int b = 1; b <= boardsOf(model); ++b) {
        // Boards carry their number in the event, not in the round: with FirstBoard 9, b = 1 gives
        // "Board 9" and b = 4 gives "Board 12".
        row.push_back("Board " + numberText(round.FirstBoard + b - 1));
    }
    return row;
}

// Before the draw the cell is empty; after it, pair number 0 means that nobody sits there and is
// written as "bye".
std::string seatText(const RoundRec& round, int pair) {
    return round.DrawDone ? (pair == 0 ? std::string("bye") : numberText(pair)) : std::string();
}

// A pair's seat in a round: its table, 0 for none, and whether it sits North-South.
struct Seat {
    int table = 0;
    bool northSouth = true;
};

std::vector<Seat> seatsOf(const EventModel& model, const RoundRec& round) {
    // One element more than there are pairs, so that a pair's number is its index; element 0 stays
    // unused.
    std::vector<Seat> seats(static_cast<std::size_t>(pairsOf(model)) + 1);
    // An undrawn round starts the loop at 0, which skips it and leaves each pair at table 0.
    // Counting down lets the lowest table win if a pair number stands at several tables.
    for (int t = round.DrawDone ? tablesOf(model) : 0; t >= 1; --t) {
        for (const auto& [pair, northSouth] :
             {std::pair{round.NSPair[t], true}, std::pair{round.EWPair[t], false}}) {
            // Drops the bye's 0 and numbers beyond the field, which would index outside seats.
            if (pair >= 1 && pair <= pairsOf(model)) {
                seats[static_cast<std::size_t>(pair)] = {t, northSouth};
            }
        }
    }
    return seats;
}

std::vector<std::string> impRow(const EventModel& model, const RoundRec& round, int r, int p,
                                const Seat& seat) {
    const Pair& pair = model.PairList[p];
    std::vector<std::string> row{numberText(p), pair.Name};
    // A pair facing the bye has a table but has not played: its IMP cells stay empty while its VPs
    // are still written below.
    const bool played = seat.table != 0 && !IsByeTable(round, seat.table);
    for (int b = 1; b <= boardsOf(model); ++b) {
        const auto& imps = seat.northSouth ? round.NSImps[seat.table] : round.EWImps[seat.table];
        // Unplayed boards still get an empty cell, which keeps the total and the VPs under their
        // headings.
        row.push_back(played ? numberText(imps[b]) : std::string());
    }
    row.push_back(played ? numberText(pair.RoundIMPs[r]) : std::string());
    row.push_back(seat.table != 0 ? vpsText(AdjustedRoundVPs(pair, r), model.Scale)
                                  : std::string());
    return row;
}

} // namespace

std::string csvText(const std::vector<std::vector<std::string>>& rows) {
    std::string out;
    for (const std::vector<std::string>& row : rows) {
        // A record of one empty field would be an empty line, which readers skip.
        if (row.size() == 1 && row[0].empty()) {
            out += "\"\"";
        }
        // Only the separator depends on i, so empty cells keep their place: "1", "" and "3" become
        // 1,,3. The lone empty field handled above adds nothing more here.
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            appendField(out, row[i]);
        }
        out += "\r\n";
    }
    return out;
}

std::string standingsCsv(const EventModel& model, int r) {
    const int rounds = std::clamp(r, 0, MaxRounds);
    Rows rows{{"Place", "Pair", "Names"}};
    for (int round = 1; round <= rounds; ++round) {
        rows[0].push_back("Rd " + numberText(round));
    }
    // Decided once for the whole event, so that the heading and every row agree on whether the
    // column exists. A pair without an adjustment gets a zero.
    const bool adjusted = AnyAdjustments(model);
    if (adjusted) {
        rows[0].push_back("Adj.");
    }
    rows[0].push_back("Total");
    for (const Standing& standing : standingsAfter(model, rounds)) {
        std::vector<std::string> row{standing.place, numberText(standing.pair),
                                     standingName(standing, ResultWords{})};
        // These cells line up with the "Rd" headings only as long as standingsAfter gives one
        // figure for each round 1..rounds.
        for (const VP vps : standing.roundVPs) {
            row.push_back(vpsText(vps, model.Scale));
        }
        if (adjusted) {
            row.push_back(vpsText(standing.adjustments.value_or(VP{}), model.Scale));
        }
        row.push_back(vpsText(standing.total, model.Scale));
        rows.push_back(std::move(row));
    }
    return csvText(rows);
}

std::string impResultsCsv(const EventModel& model, int r) {
    const RoundRec& round = roundOf(model, r);
    Rows rows{boardHeadings(model, round, {"Pair", "Names"})};
    // Must follow the order in which impRow ends its rows: IMPs first, then VPs.
    rows[0].insert(rows[0].end(), {"Total IMPs", "VPs"});
    const std::vector<Seat> seats = seatsOf(model, round);
    for (int p = 1; p <= pairsOf(model); ++p) {
        rows.push_back(impRow(model, round, r, p, seats[static_cast<std::size_t>(p)]));
    }
    return csvText(rows);
}

std::string rawScoresCsv(const EventModel& model, int r) {
    const RoundRec& round = roundOf(model, r);
    Rows rows{boardHeadings(model, round, {"Table", "NS Pair", "EW Pair"})};
    for (int t = 1; t <= tablesOf(model); ++t) {
        std::vector<std::string> row{numberText(t), seatText(round, round.NSPair[t]),
                                     seatText(round, round.EWPair[t])};
        for (int b = 1; b <= boardsOf(model); ++b) {
            const int score = round.RawScore[t][b];
            // The bye's table keeps its row, with empty cells, as does a board whose score is
            // MissingScore.
            const bool shown = score != MissingScore && !IsByeTable(round, t);
            row.push_back(shown ? numberText(score) : std::string());
        }
        rows.push_back(std::move(row));
    }
    return csvText(rows);
}

std::string drawCsv(const EventModel& model, int r) {
    const RoundRec& round = roundOf(model, r);
    Rows rows{{"Table", "NS Pair", "EW Pair"}};
    for (int t = 1; t <= tablesOf(model); ++t) {
        rows.push_back(
            {numberText(t), seatText(round, round.NSPair[t]), seatText(round, round.EWPair[t])});
    }
    return csvText(rows);
}

std::string namesCsv(const EventModel& model) {
    Rows rows{{"Pair", "Names"}};
    for (int p = 1; p <= pairsOf(model); ++p) {
        rows.push_back({numberText(p), model.PairList[p].Name});
    }
    return csvText(rows);
}

} // namespace quorvane::publish
