#include "publish/ResultsDocument.h"

#include "publish/Figures.h"
#include "publish/ResultsView.h"

#include <algorithm>

namespace quorvane::publish {

namespace {

using Row = std::vector<std::string>;

constexpr SheetAlign Left = SheetAlign::Left;
// Datums go four boards to a line, so a round of many boards takes few lines.
constexpr std::size_t DatumsPerLine = 4;

std::string sideName(const MatchSide& side) {
    return side.isBye ? side.name : numberText(side.pair) + " " + side.name;
}

std::string optionalText(const std::optional<int>& value) {
    return value ? numberText(*value) : std::string();
}

std::string vpsOf(const MatchSide& side) {
    if (!side.vps) {
        return {};
    }
    return vpsText(*side.vps) + (side.sitsOut ? " bye" : "");
}

SheetSection standingsSection(const EventModel& model, int last) {
    SheetTable table{"Standings after round " + numberText(last),
                     {{"Place"}, {"Pair"}, {"Names", Left, true}},
                     {},
                     3};
    for (int r = 1; r <= last; ++r) {
        table.columns.push_back({"Rd " + numberText(r)});
    }
    table.columns.push_back({"Total"});
    for (const Standing& standing : standingsAfter(model, last)) {
        Row row{standing.place, numberText(standing.pair), standing.name};
        for (const VP vps : standing.roundVPs) {
            row.push_back(vpsText(vps));
        }
        row.push_back(vpsText(standing.total));
        table.rows.push_back(std::move(row));
    }
    return {true, false, {std::move(table)}};
}

SheetTable datumsTable(const RoundView& round) {
    SheetTable table{"Round " + numberText(round.number) + " datums", {}, {}, 0};
    const std::size_t across =
        std::min(DatumsPerLine, std::max<std::size_t>(round.datums.size(), 1));
    for (std::size_t i = 0; i < across; ++i) {
        table.columns.insert(table.columns.end(), {{"Board"}, {"Datum"}});
    }
    for (std::size_t i = 0; i < round.datums.size(); i += across) {
        Row row;
        for (std::size_t j = i; j < i + across; ++j) {
            const bool shown = j < round.datums.size();
            row.push_back(shown ? numberText(round.datums[j].board) : std::string());
            row.push_back(shown ? numberText(round.datums[j].datum) : std::string());
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

SheetSection roundSection(const EventModel& model, int r, bool first) {
    const RoundView round = roundResults(model, r);
    SheetTable matches{"Round " + numberText(r),
                       {{"Table"},
                        {"North-South", Left, true},
                        {"IMPs"},
                        {"VPs"},
                        {"East-West", Left, true},
                        {"IMPs"},
                        {"VPs"}},
                       {},
                       1};
    for (const Match& match : round.matches) {
        matches.rows.push_back({numberText(match.table), sideName(match.ns),
                                optionalText(match.ns.imps), vpsOf(match.ns), sideName(match.ew),
                                optionalText(match.ew.imps), vpsOf(match.ew)});
    }
    return {first, true, {std::move(matches), datumsTable(round)}};
}

void appendCardRound(SheetTable& table, const CardRound& line) {
    Row head{numberText(line.round), line.table == 0 ? std::string() : numberText(line.table),
             line.table == 0 ? std::string() : (line.northSouth ? "NS" : "EW"),
             line.table == 0 ? std::string() : sideName(line.opponent)};
    const Row totals{optionalText(line.imps), vpsText(line.vps) + (line.sitsOut ? " bye" : ""),
                     vpsText(line.total), placeText(line.place)};
    if (line.boards.empty()) {
        Row row = head;
        row.insert(row.end(), {"", "", "", ""});
        row.insert(row.end(), totals.begin(), totals.end());
        table.rows.push_back(std::move(row));
        return;
    }
    for (std::size_t i = 0; i < line.boards.size(); ++i) {
        const CardBoard& board = line.boards[i];
        Row row = i == 0 ? head : Row(head.size());
        row.insert(row.end(), {numberText(board.board), optionalText(board.score),
                               numberText(board.datum), numberText(board.imps)});
        if (i == 0) {
            row.insert(row.end(), totals.begin(), totals.end());
        } else {
            row.resize(row.size() + totals.size());
        }
        table.rows.push_back(std::move(row));
    }
}

SheetSection cardSection(const ScoreCard& card, bool first) {
    SheetTable table{"Pair " + numberText(card.pair) + ": " + card.name,
                     {{"Round"},
                      {"Table"},
                      {"Side", Left},
                      {"Opponent", Left, true},
                      {"Board"},
                      {"Score"},
                      {"Datum"},
                      {"IMPs"},
                      {"Match"},
                      {"VPs"},
                      {"Total"},
                      {"Place"}},
                     {},
                     1};
    for (const CardRound& line : card.rounds) {
        appendCardRound(table, line);
    }
    return {first, true, {std::move(table)}};
}

SheetSection travellerSection(const EventModel& model, int r, int b, bool first) {
    const Traveller traveller = travellerOf(model, r, b);
    SheetTable table{"Round " + numberText(r) + ", board " + numberText(traveller.board) +
                         ": datum " + numberText(traveller.datum),
                     {{"Table"}, {"NS Pair"}, {"EW Pair"}, {"Score"}, {"NS IMPs"}, {"EW IMPs"}},
                     {},
                     1};
    for (const TravellerLine& line : traveller.lines) {
        table.rows.push_back({numberText(line.table), numberText(line.ns), numberText(line.ew),
                              optionalText(line.score), numberText(line.nsImps),
                              numberText(line.ewImps)});
    }
    return {first, true, {std::move(table)}};
}

} // namespace

ResultsDocument resultsDocument(const EventModel& model, const ResultsContents& contents) {
    const int last = lastScoredRound(model);
    ResultsDocument document{"Results after round " + numberText(last), {}};
    if (last == 0) {
        return document;
    }
    document.sections.push_back(standingsSection(model, last));
    for (int r = 1; r <= last; ++r) {
        document.sections.push_back(roundSection(model, r, r == 1));
    }
    const PlacesByRound places = placesByRound(model, last);
    for (int p = 1; p <= std::clamp(model.NPairs, 0, MaxPairs); ++p) {
        // Two cards to a sheet at most, so each can be cut off and handed to its pair.
        document.sections.push_back(cardSection(scoreCardOf(model, p, last, places), p % 2 == 1));
    }
    if (contents.travellers) {
        const int boards = std::clamp(model.NBdsPerRound, 0, MaxBoardsPerRound);
        for (int r = 1; r <= last; ++r) {
            for (int b = 1; b <= boards; ++b) {
                document.sections.push_back(travellerSection(model, r, b, r == 1 && b == 1));
            }
        }
    }
    return document;
}

} // namespace quorvane::publish
