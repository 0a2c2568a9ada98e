/*
 * Turns the results of an event into tables of finished texts, with the words handed in already
 * filled. resultsDocument finds the last scored round, then calls the section builders in turn for
 * the standings, the rounds, the score cards and, on request, the travellers. A builder sets out
 * its columns first and then pushes rows in the same order, so a change to the columns must be
 * matched in the rows. The builders share no state; the places by round are worked out once and
 * handed to the cards.
 */
#include "publish/ResultsDocument.h"

#include "engine/FilledText.h"
#include "engine/PairRulings.h"
#include "publish/Figures.h"
#include "publish/ResultsView.h"

#include <algorithm>

namespace quorvane::publish {

namespace {

using Row = std::vector<std::string>;

// Columns that leave the alignment out take SheetColumn's default, Right.
constexpr SheetAlign Left = SheetAlign::Left;
// Datums go four boards to a line, so a round of many boards takes few lines.
constexpr std::size_t DatumsPerLine = 4;

// The bye is tested by its flag, so it is shown in the words handed in and not with the English
// name that pairName gives pair 0.
std::string sideName(const MatchSide& side, const ResultWords& words) {
    return side.isBye ? words.nobody : numberText(side.pair) + " " + side.name;
}

// An absent value still yields a text, an empty one, so the row keeps as many texts as the table
// has columns.
std::string optionalText(const std::optional<int>& value) {
    return value ? numberText(*value) : std::string();
}

// The VPs of a pair that sat out are set into words.bye, which marks them as not won at a table.
std::string shownVPs(VP vps, bool sitsOut, VPScale scale, const ResultWords& words) {
    return sitsOut ? fill(words.bye, {vpsText(vps, scale)}) : vpsText(vps, scale);
}

// Empty where sideOf left the VPs out: before the round is scored, and for a side that is no pair
// of the event.
std::string vpsOf(const MatchSide& side, VPScale scale, const ResultWords& words) {
    return side.vps ? shownVPs(*side.vps, side.sitsOut, scale, words) : std::string();
}

// The columns are place, pair and names, then one per round, then the adjustments if there are
// any, then the total. With five rounds scored and an adjustment made that is 3 + 5 + 1 + 1 = 10
// columns, the first three being the key columns.
SheetSection standingsSection(const EventModel& model, int last, const ResultWords& words) {
    SheetTable table{fill(words.standings, {numberText(last)}),
                     {{words.place}, {words.pair}, {words.names, Left, true}},
                     {},
                     3};
    for (int r = 1; r <= last; ++r) {
        table.columns.push_back({fill(words.roundColumn, {numberText(r)})});
    }
    // One answer decides both the heading and the cells, so they cannot fall out of step.
    // standingsAfter makes the same test before it fills in the adjustments.
    const bool adjusted = AnyAdjustments(model);
    if (adjusted) {
        table.columns.push_back({words.adjustments});
    }
    table.columns.push_back({words.total});
    for (const Standing& standing : standingsAfter(model, last)) {
        Row row{standing.place, numberText(standing.pair), standingName(standing, words)};
        for (const VP vps : standing.roundVPs) {
            row.push_back(vpsText(vps, model.Scale));
        }
        if (adjusted) {
            row.push_back(vpsText(standing.adjustments.value_or(VP{}), model.Scale));
        }
        row.push_back(vpsText(standing.total, model.Scale));
        table.rows.push_back(std::move(row));
    }
    // The standings may be split over sheets, unlike the other sections, because their length
    // grows with the number of pairs.
    return {true, false, {std::move(table)}};
}

SheetTable datumsTable(const RoundView& round, const ResultWords& words) {
    SheetTable table{fill(words.datums, {numberText(round.number)}), {}, {}, 0};
    // Fewer than four datums make a narrower table. The floor of 1 matters when there are none:
    // across is also the step of the row loop and must not be zero. Six datums give four pairs of
    // columns and two rows, the second ending in four empty texts.
    const std::size_t across =
        std::min(DatumsPerLine, std::max<std::size_t>(round.datums.size(), 1));
    for (std::size_t i = 0; i < across; ++i) {
        table.columns.insert(table.columns.end(), {{words.board}, {words.datum}});
    }
    for (std::size_t i = 0; i < round.datums.size(); i += across) {
        Row row;
        // Runs over the full width even past the last datum, so that a short last line is padded
        // to the number of columns.
        for (std::size_t j = i; j < i + across; ++j) {
            const bool shown = j < round.datums.size();
            row.push_back(shown ? numberText(round.datums[j].board) : std::string());
            row.push_back(shown ? numberText(round.datums[j].datum) : std::string());
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// The matches and their datums form one section, so they stay on the same sheet. Before the round
// is scored the IMPs and VPs would be empty texts, but resultsDocument asks for scored rounds
// only.
SheetSection roundSection(const EventModel& model, int r, bool first, const ResultWords& words) {
    const RoundView round = roundResults(model, r);
    SheetTable matches{fill(words.round, {numberText(r)}),
                       {{words.table},
                        {words.northSouth, Left, true},
                        {words.imps},
                        {words.vps},
                        {words.eastWest, Left, true},
                        {words.imps},
                        {words.vps}},
                       {},
                       1};
    for (const Match& match : round.matches) {
        matches.rows.push_back({numberText(match.table), sideName(match.ns, words),
                                optionalText(match.ns.imps), vpsOf(match.ns, model.Scale, words),
                                sideName(match.ew, words), optionalText(match.ew.imps),
                                vpsOf(match.ew, model.Scale, words)});
    }
    return {first, true, {std::move(matches), datumsTable(round, words)}};
}

// Writes one row per board of the round. A row is four texts about the round, four about the board
// and four totals, matching the twelve columns of cardSection. The round's texts and totals stand
// on its first row alone, so three boards give one full row and two with just the board's texts.
void appendCardRound(SheetTable& table, const CardRound& line, VPScale scale,
                     const ResultWords& words) {
    Row head{numberText(line.round), line.table == 0 ? std::string() : numberText(line.table),
             line.table == 0 ? std::string() : (line.northSouth ? words.ns : words.ew),
             line.table == 0 ? std::string() : sideName(line.opponent, words)};
    const Row totals{optionalText(line.imps), shownVPs(line.vps, line.sitsOut, scale, words),
                     vpsText(line.total, scale), placeText(line.place)};
    // A round against the bye or at no table has no boards but still has VPs, a total and a place,
    // so it gets a single row with the four board texts empty.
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
            // resize adds empty texts where the totals would stand, which keeps the row at twelve.
            row.resize(row.size() + totals.size());
        }
        table.rows.push_back(std::move(row));
    }
}

SheetSection cardSection(const ScoreCard& card, bool first, VPScale scale,
                         const ResultWords& words) {
    SheetTable table{fill(words.card, {numberText(card.pair), card.name}),
                     {{words.cardRound},
                      {words.table},
                      {words.side, Left},
                      {words.opponent, Left, true},
                      {words.board},
                      {words.score},
                      {words.datum},
                      {words.imps},
                      {words.match},
                      {words.vps},
                      {words.total},
                      {words.place}},
                     {},
                     1};
    for (const CardRound& line : card.rounds) {
        appendCardRound(table, line, scale, words);
    }
    return {first, true, {std::move(table)}};
}

// The score is North-South's, while both sides' IMPs have columns of their own. The datum is the
// same for the whole board, so it goes into the heading.
SheetSection travellerSection(const EventModel& model, int r, int b, bool first,
                              const ResultWords& words) {
    const Traveller traveller = travellerOf(model, r, b);
    SheetTable table{fill(words.traveller, {numberText(r), numberText(traveller.board),
                                            numberText(traveller.datum)}),
                     {{words.table},
                      {words.nsPair},
                      {words.ewPair},
                      {words.score},
                      {words.nsImps},
                      {words.ewImps}},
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

ResultsDocument resultsDocument(const EventModel& model, const ResultsContents& contents,
                                const ResultWords& words) {
    const int last = lastScoredRound(model);
    ResultsDocument document{fill(words.title, {numberText(last)}), {}};
    if (last == 0) {
        return document;
    }
    document.sections.push_back(standingsSection(model, last, words));
    for (int r = 1; r <= last; ++r) {
        document.sections.push_back(roundSection(model, r, r == 1, words));
    }
    // Finding places means sorting all the pairs for each round, so it is done once here and not
    // again for each card.
    const PlacesByRound places = placesByRound(model, last);
    // Odd pairs begin a new sheet: with five pairs, 1 and 2 share one, 3 and 4 the next, and 5 has
    // its own. The clamp keeps p within the pairs the model can hold.
    for (int p = 1; p <= std::clamp(model.NPairs, 0, MaxPairs); ++p) {
        // Two cards to a sheet at most, so each can be cut off and handed to its pair.
        document.sections.push_back(
            cardSection(scoreCardOf(model, p, last, places), p % 2 == 1, model.Scale, words));
    }
    if (contents.travellers) {
        // The same limits as boardsOf in the results view, so the board positions asked for stay
        // within the round record.
        const int boards = std::clamp(model.NBdsPerRound, 0, MaxBoardsPerRound);
        for (int r = 1; r <= last; ++r) {
            for (int b = 1; b <= boards; ++b) {
                // Only the very first traveller forces a new sheet; the others follow on, and each
                // is kept whole.
                document.sections.push_back(travellerSection(model, r, b, r == 1 && b == 1, words));
            }
        }
    }
    return document;
}

} // namespace quorvane::publish
