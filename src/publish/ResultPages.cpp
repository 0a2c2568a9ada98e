/*
 * Turns the event model into complete HTML documents: the standings, a round, a pair and a board,
 * and for the web site the extra pages of a long score card. Each page gathers its figures first,
 * then appends to one string: beginPage opens the document, the section helpers add balanced
 * blocks, and endPage closes it, so sections belong between those two calls. A page context with
 * the link style, the words and the VP scale goes down to the helpers. The link style also decides
 * whether a page reloads itself, which footer it gets and whether a long card is split.
 */
#include "publish/ResultPages.h"

#include "engine/DrawExplanationWords.h"
#include "engine/FilledText.h"

#include <algorithm>
#include <initializer_list>

namespace quorvane::publish {

namespace {

using html::Links;
using Page = html::PageContext;

// The board lines of a score card that one page of the web site holds at most: a browser takes
// about a second over 6400 of them. A longer card goes on pages of its own, a run of rounds each.
constexpr std::size_t CardLinesPerPage = 1024;

// Bounds the round count taken from the model, so that loops and checks against it stay within
// 1..MaxRounds when they index RoundList. A negative count becomes 0, and the loops then run over
// nothing.
int roundsOf(const EventModel& model) {
    return std::clamp(model.NRoundsToPlay, 0, MaxRounds);
}

// The standings, then every round whose draw is set.
std::vector<html::NavItem> pagesOf(const EventModel& model, const Page& page) {
    // The standings link comes first and is there even before a draw is set, so the bar is never
    // empty.
    std::vector<html::NavItem> items{{html::standingsHref(page.links), page.words.standingsLink}};
    for (int r = 1; r <= roundsOf(model); ++r) {
        if (model.RoundList[r].DrawDone) {
            items.push_back(
                {html::roundHref(page.links, r), fill(page.words.round, {numberText(r)})});
        }
    }
    return items;
}

void beginPage(std::string& out, const EventModel& model, const std::string& heading,
               const Page& page) {
    // The document head holds only views of its title and heading, so the joined title needs a
    // local string that lives until beginDocument returns.
    const std::string title = std::string(html::eventTitle(model, page.words)) + " - " + heading;
    html::beginDocument(
        out, model, {title, heading, page.links == Links::Live, pagesOf(model, page)}, page.words);
}

void endPage(std::string& out, const EventModel& model, const Page& page) {
    // A live page closes with fixed words; the other link styles name the last scored round and
    // the number of rounds to play, which tells a reader how far the event had got when the page
    // was written.
    if (page.links == Links::Live) {
        html::endDocument(out, page.words.liveFooter);
        return;
    }
    html::endDocument(out, fill(page.words.footer, {numberText(lastScoredRound(model)),
                                                    numberText(model.NRoundsToPlay)}));
}

// A heading whose words name the round: "Draw for round %1".
void appendRoundHeading(std::string& out, std::string_view words, int r) {
    html::appendElement(out, "h2", fill(words, {numberText(r)}));
}

void appendDrawSection(std::string& out, const RoundView& round, const Page& page) {
    out += "<section id=\"draw\">\n";
    appendRoundHeading(out, page.words.drawFor, round.number);
    html::appendDrawTable(out, round, page);
    out += "</section>\n";
}

void appendStandingsSection(std::string& out, const EventModel& model, int last, const Page& page) {
    out += "<section id=\"standings\">\n";
    // With nothing scored there is no round to name, so the heading is the plain link text and a
    // note stands in for the table.
    if (last == 0) {
        html::appendElement(out, "h2", page.words.standingsLink);
        html::appendNote(out, page.words.nothingScored);
    } else {
        appendRoundHeading(out, page.words.standings, last);
        html::appendStandingsTable(out, standingsAfter(model, last), last, page);
    }
    out += "</section>\n";
}

std::string standingsHeading(int last, const ResultWords& words) {
    // Follows the same rule as the heading of the standings section, so the page title does not
    // speak of round 0.
    return last == 0 ? words.standingsLink : fill(words.standings, {numberText(last)});
}

void appendCell(std::string& out, const std::optional<int>& value) {
    out += "<td>";
    // An unknown value still gets its empty cell, which keeps the later columns of the row in
    // place; a known 0 is written as 0.
    if (value) {
        appendNumber(out, *value);
    }
    out += "</td>";
}

// Figure cells without their end tags, red when negative, empty for a figure not known.
void appendFigures(std::string& out, std::initializer_list<std::optional<int>> figures) {
    for (const std::optional<int>& figure : figures) {
        // An unknown figure counts as 0 for the colour only, so it is not marked negative; the
        // check below then leaves its cell empty. The cell stays open because the next cell or the
        // end of the row closes it.
        out += figure.value_or(0) < 0 ? "<td class=\"neg\">" : "<td>";
        if (figure) {
            appendNumber(out, *figure);
        }
    }
}

void appendRoundLink(std::string& out, int r, const Page& page) {
    out += "<a href=\"";
    html::appendEscaped(out, html::roundHref(page.links, r));
    out += "\">";
    appendNumber(out, r);
    out += "</a>";
}

void appendRecordRow(std::string& out, const CardRound& line, const Page& page) {
    out += "<tr><td>";
    appendRoundLink(out, line.round, page);
    out += "</td><td class=\"pair\">";
    // Table 0 means the pair had no table that round. The cell is then left empty instead of
    // calling appendSidePair, which would write "bye" for a side where nobody sits.
    if (line.table != 0) {
        html::appendSidePair(out, line.opponent, page);
    }
    out += "</td>";
    appendCell(out, line.imps);
    html::appendVPsCell(out, line.vps, line.sitsOut, page);
    out += "<td class=\"total\">";
    appendVPs(out, line.total, page.scale);
    out += "</td><td class=\"place\">";
    html::appendEscaped(out, placeText(line.place));
    out += "</td></tr>\n";
}

// The place by round as a line on a small chart, first place at the top.
void appendPlaceChart(std::string& out, const std::vector<StandingPlace>& places, int pairs,
                      std::string_view label) {
    // The plot is what the margins leave of the 600 by 220 view box: 528 wide from x = 56 and 164
    // high from y = 16. The left margin holds the place labels and the bottom one the round
    // numbers.
    constexpr int Width = 600;
    constexpr int Height = 220;
    constexpr int Left = 56;
    constexpr int Right = 16;
    constexpr int Top = 16;
    constexpr int Bottom = 40;
    const int rounds = static_cast<int>(places.size());
    // Spreads the rounds evenly from the left to the right edge. With 5 rounds the step is 528 / 4
    // = 132, so round 2 is at 56 + 132 = 188 and round 5 at 584. A single round goes to the
    // middle, 320, which also avoids dividing by zero. Multiplying before dividing puts the last
    // round exactly on the edge.
    const auto x = [&](int r) {
        return rounds <= 1 ? Left + (Width - Left - Right) / 2
                           : Left + (r - 1) * (Width - Left - Right) / (rounds - 1);
    };
    // SVG's y grows downwards, so place 1 gets the smallest value. With 11 pairs, place 1 is at
    // 16, place 2 at 16 + 164 / 10 = 32 and place 11 at 180. One pair alone stays at the top, as
    // the division needs at least two.
    const auto y = [&](int position) {
        return pairs <= 1 ? Top : Top + (position - 1) * (Height - Top - Bottom) / (pairs - 1);
    };
    const auto number = [&](int value) { appendNumber(out, value); };
    out += "<svg class=\"chart\" viewBox=\"0 0 ";
    number(Width);
    out += ' ';
    number(Height);
    out += "\" role=\"img\" aria-label=\"";
    html::appendEscaped(out, label);
    out += "\" xmlns=\"http://www.w3.org/2000/svg\">"
           "<g font-size=\"20\" fill=\"#5d6b64\" font-family=\"sans-serif\">";
    // Two guide lines, labelled with the first and the last possible place, give the scale of the
    // chart. For a single pair both fall on the same height.
    for (const int position : {1, pairs}) {
        out += "<line x1=\"";
        number(Left);
        out += "\" x2=\"";
        number(Width - Right);
        out += "\" y1=\"";
        number(y(position));
        out += "\" y2=\"";
        number(y(position));
        out += "\" stroke=\"#d6dfd9\"/><text x=\"";
        number(Left - 8);
        out += "\" y=\"";
        // SVG places text by its baseline, so the label is moved down 7 units to sit about level
        // with its line.
        number(y(position) + 7);
        out += "\" text-anchor=\"end\">";
        number(position);
        out += "</text>";
    }
    // Points are labelled by their order in places, starting from 1, so the labels are right only
    // while the entries begin with round 1 and leave no gaps.
    for (int r = 1; r <= rounds; ++r) {
        out += "<text x=\"";
        number(x(r));
        out += "\" y=\"";
        number(Height - 10);
        out += "\" text-anchor=\"middle\">";
        number(r);
        out += "</text>";
    }
    out += "</g><polyline fill=\"none\" stroke=\"#17603f\" stroke-width=\"4\" points=\"";
    for (int r = 1; r <= rounds; ++r) {
        number(x(r));
        out += ',';
        // Rounds count from 1 and the vector from 0, so round r reads entry r - 1.
        number(y(places[static_cast<std::size_t>(r - 1)].position));
        out += ' ';
    }
    out += "\"/>";
    // The dots come after the line, so they are painted over it. They also make a single round
    // visible, since one point alone gives the polyline no segment to draw.
    for (int r = 1; r <= rounds; ++r) {
        out += "<circle r=\"7\" fill=\"#17603f\" cx=\"";
        number(x(r));
        out += "\" cy=\"";
        number(y(places[static_cast<std::size_t>(r - 1)].position));
        out += "\"/>";
    }
    out += "</svg>\n";
}

void appendRecordSection(std::string& out, const EventModel& model, const ScoreCard& card,
                         const Page& page) {
    const ResultWords& words = page.words;
    out += "<section id=\"record\">\n";
    html::appendElement(out, "h2", words.roundByRound);
    // Returning here keeps an empty table and a chart without points off the page. The section has
    // to be closed on this path too.
    if (card.rounds.empty()) {
        html::appendNote(out, words.nothingScored);
        out += "</section>\n";
        return;
    }
    // Filled while the rows are written, so that the chart below shows the same places as the
    // table, in the same order.
    std::vector<StandingPlace> places;
    out += "<div class=\"scroll\"><table class=\"record\">\n<thead><tr>";
    html::appendHeadings(out, {words.cardRound});
    out += "<th class=\"pair\">";
    html::appendEscaped(out, words.opponent);
    out += "</th>";
    html::appendHeadings(out, {words.imps, words.vps, words.total, words.place});
    out += "</tr></thead>\n<tbody>\n";
    for (const CardRound& line : card.rounds) {
        places.push_back(line.place);
        appendRecordRow(out, line, page);
    }
    out += "</tbody></table></div>\n";
    html::appendElement(out, "h3", words.placeChart);
    // At least one pair is passed on, so the chart's scale runs from place 1 to a last place that
    // is not below it.
    appendPlaceChart(out, places, std::clamp(model.NPairs, 1, MaxPairs), words.placeChart);
    out += "</section>\n";
}

void appendSeat(std::string& out, int table, bool northSouth, const MatchSide& opponent,
                const Page& page) {
    // The side named is the pair's own, while the side linked after it is the opponent's; callers
    // must pass the two as opposites.
    const std::string& seat = northSouth ? page.words.seatNorthSouth : page.words.seatEastWest;
    html::appendEscaped(out, fill(seat, {numberText(table)}));
    out += ' ';
    html::appendSidePair(out, opponent, page);
}

// The boards of one round of the card; their rows leave out the end tags HTML allows, as a
// hundred rounds of 64 boards make many of them.
void appendCardRound(std::string& out, const CardRound& line, const Page& page) {
    html::appendElement(out, "h3", fill(page.words.round, {numberText(line.round)}));
    out += "<p class=\"note\">";
    // Without a table there is neither a seat nor an opponent to name, so the round is only its
    // heading and this note.
    if (line.table == 0) {
        html::appendEscaped(out, page.words.noTable);
        out += "</p>\n";
        return;
    }
    appendSeat(out, line.table, line.northSouth, line.opponent, page);
    out += "</p>\n";
    // A pair sitting out still has its seat line, written above, but no boards, so the table is
    // skipped.
    if (line.sitsOut) {
        return;
    }
    out += "<div class=\"scroll\"><table class=\"card\">\n<thead><tr>";
    html::appendHeadings(out,
                         {page.words.board, page.words.score, page.words.datum, page.words.imps});
    out += "</tr></thead>\n<tbody>\n";
    for (const CardBoard& board : line.boards) {
        out += "<tr><td>";
        html::appendNumberLink(out, html::boardHref(page.links, line.round, board.board),
                               board.board);
        // The order must follow the headings above: score, datum, IMPs. Each cell is closed by the
        // one after it, and the last by the next row or the end of the table body.
        appendFigures(out, {board.score, board.datum, board.imps});
        out += "\n";
    }
    out += "</tbody><tfoot><tr><td>";
    html::appendEscaped(out, page.words.match);
    // Two empty cells pass over the score and datum columns, so the match total stands under the
    // IMPs of the boards. The VP row below does the same.
    out += "<td><td><td class=\"total\">";
    appendNumber(out, line.imps.value_or(0));
    out += "</tr><tr><td>";
    html::appendEscaped(out, page.words.vps);
    out += "<td><td><td class=\"total\">";
    appendVPs(out, line.vps, page.scale);
    out += "</tr></tfoot></table></div>\n";
}

// Where the pair plays next, once the draw of a round not yet scored is set.
void appendNextTable(std::string& out, const EventModel& model, int pair, const Page& page) {
    const int current = model.CurrentRound;
    // CurrentRound may lie outside the rounds to play, so it is checked before it is used as a
    // round number.
    if (current < 1 || current > roundsOf(model)) {
        return;
    }
    const RoundView round = roundResults(model, current);
    // A scored round is already in the record, and one without a draw has no tables yet; in both
    // cases the section is left out altogether.
    if (round.scored || !round.drawn) {
        return;
    }
    for (const Match& match : round.matches) {
        // The pair may sit on either side of the match. The side found decides the seat words and
        // makes the other side the opponent. The first match found ends the search, and a pair in
        // no match gets no section.
        if (match.ns.pair == pair || match.ew.pair == pair) {
            const bool northSouth = match.ns.pair == pair;
            out += "<section id=\"next\">\n";
            appendRoundHeading(out, page.words.round, current);
            out += "<p>";
            appendSeat(out, match.table, northSouth, northSouth ? match.ew : match.ns, page);
            out += "</p>\n</section>\n";
            return;
        }
    }
}

// The score card's rounds from first to last (indexes into the card's rounds).
struct CardPart {
    // Both ends are inclusive, so a part of a single round has first equal to last, and a part
    // cannot be empty.
    std::size_t first = 0;
    std::size_t last = 0;
};

// The card's rounds in runs of at most CardLinesPerPage board lines, a round never split.
std::vector<CardPart> cardParts(const ScoreCard& card) {
    // Fills each part in turn. With rounds of 64 boards, 16 rounds make exactly 1024 lines and
    // still fit; the 17th would make 1088 and opens a new part. A card of 100 such rounds thus
    // gives six parts of 16 and one of 4. A card without rounds gives no parts.
    std::vector<CardPart> parts;
    std::size_t lines = 0;
    for (std::size_t i = 0; i < card.rounds.size(); ++i) {
        // A round without boards still takes a heading and a note on the page, so it counts as one
        // line.
        const std::size_t roundLines = std::max<std::size_t>(card.rounds[i].boards.size(), 1);
        // The first round has to open a part whatever its size. A round longer than the limit
        // therefore gets a part to itself, as it is not split.
        if (parts.empty() || lines + roundLines > CardLinesPerPage) {
            parts.push_back({i, i});
            lines = 0;
        }
        // Runs for the round that opened the part as well as for those joining it, so last always
        // names the newest round taken in.
        parts.back().last = i;
        lines += roundLines;
    }
    return parts;
}

std::string partLabel(const ScoreCard& card, const CardPart& part, const ResultWords& words) {
    // The part holds indexes into the card, but readers see round numbers, so the numbers are
    // taken from the rounds at both ends.
    return fill(words.cardPart, {numberText(card.rounds[part.first].round),
                                 numberText(card.rounds[part.last].round)});
}

void appendCardSection(std::string& out, const ScoreCard& card, const CardPart& part,
                       const Page& page) {
    out += "<section id=\"card\">\n";
    html::appendElement(out, "h2", page.words.scoreCard);
    for (std::size_t i = part.first; i <= part.last; ++i) {
        appendCardRound(out, card.rounds[i], page);
    }
    out += "</section>\n";
}

// A card too long for one page is listed by its parts, each a page of its own.
void appendCardParts(std::string& out, const ScoreCard& card, const std::vector<CardPart>& parts,
                     const Page& page) {
    // The list carries the same id as a card written in full, so a link to that section works on
    // both forms of the page.
    out += "<section id=\"card\">\n";
    html::appendElement(out, "h2", page.words.scoreCard);
    out += "<ul>\n";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out += "<li><a href=\"";
        // Parts are numbered from 1 in their addresses. sitePairPages must count the same way, or
        // these links lead to the wrong pages.
        html::appendEscaped(out, html::cardHref(page.links, card.pair, static_cast<int>(i) + 1));
        out += "\">";
        html::appendEscaped(out, partLabel(card, parts[i], page.words));
        out += "</a></li>\n";
    }
    out += "</ul>\n</section>\n";
}

std::string pairHeading(const ScoreCard& card, const ResultWords& words) {
    return fill(words.card, {numberText(card.pair), card.name});
}

std::string pairPageOf(const EventModel& model, const ScoreCard& card,
                       const std::vector<CardPart>& parts, const Page& page) {
    std::string out;
    beginPage(out, model, pairHeading(card, page.words), page);
    // The next table comes before the record because it is what a player looks for first; it adds
    // nothing when no unplayed draw is set.
    appendNextTable(out, model, card.pair, page);
    appendRecordSection(out, model, card, page);
    // Only the web site has pages for the parts of a card, so the other link styles write the
    // whole card here however long it is.
    if (parts.size() > 1 && page.links == Links::Site) {
        appendCardParts(out, card, parts, page);
    } else if (!card.rounds.empty()) {
        // The check for rounds must come first: the size is unsigned, and 0 - 1 would wrap to a
        // huge last index.
        appendCardSection(out, card, {0, card.rounds.size() - 1}, page);
    }
    endPage(out, model, page);
    return out;
}

std::string cardPartPage(const EventModel& model, const ScoreCard& card, const CardPart& part,
                         const Page& page) {
    std::string out;
    // The rounds of the part are added to the pair's heading, so that the parts of one card have
    // different titles.
    beginPage(out, model, pairHeading(card, page.words) + ", " + partLabel(card, part, page.words),
              page);
    // A way back to the pair's page, where the parts are listed.
    out += "<p><a href=\"";
    html::appendEscaped(out, html::pairHref(page.links, card.pair));
    out += "\">";
    html::appendEscaped(out, pairHeading(card, page.words));
    out += "</a></p>\n";
    appendCardSection(out, card, part, page);
    endPage(out, model, page);
    return out;
}

// The pairs by number only: a traveller of 500 tables with both names at each would weigh
// three times as much, and the names are a click away. A number typed beyond the event's pairs
// has no page to lead to.
void appendTravellerRow(std::string& out, const EventModel& model, const TravellerLine& line,
                        const Page& page) {
    out += "<tr><td>";
    appendNumber(out, line.table);
    for (const int pair : {line.ns, line.ew}) {
        out += "<td>";
        const bool hasPage = pair >= 1 && pair <= model.NPairs;
        html::appendNumberLink(out, hasPage ? html::pairHref(page.links, pair) : std::string(),
                               pair);
    }
    // Closes the row's six cells in the order of the headings in boardPage; a column added there
    // needs its cell here. The end tags are left to the browser, which ends a row where the next
    // begins.
    appendFigures(out, {line.score, line.nsImps, line.ewImps});
    out += "\n";
}

} // namespace

std::string standingsPage(const EventModel& model, Links links, const ResultWords& words) {
    const Page page{links, words, model.Scale};
    const int last = lastScoredRound(model);
    std::string out;
    beginPage(out, model, standingsHeading(last, words), page);
    const int current = model.CurrentRound;
    // The range is tested before RoundList is indexed, and the order of the conditions matters
    // because evaluation stops at the first that fails.
    const bool hasDraw =
        current >= 1 && current <= roundsOf(model) && model.RoundList[current].DrawDone;
    const RoundView draw = hasDraw ? roundResults(model, current) : RoundView{};
    // Before a round is played its draw is what the players look for; afterwards the standings.
    if (hasDraw && !draw.scored) {
        appendDrawSection(out, draw, page);
    }
    appendStandingsSection(out, model, last, page);
    // The two draw conditions exclude each other, so the draw appears at most once, and a round
    // without a draw leaves only the standings.
    if (hasDraw && draw.scored) {
        appendDrawSection(out, draw, page);
    }
    endPage(out, model, page);
    return out;
}

namespace {

// A draw typed by hand has no reasons to show, and its page says nothing of them.
html::TableReasons reasonsOf(const EventModel& model, int round, const ResultWords& words) {
    // Indexes RoundList directly, so the round must be in range; roundPage passes the number of
    // the view it got for a clamped round.
    const auto& explanation = model.RoundList[round].Explanation;
    if (!explanation) {
        return {};
    }
    return drawReasonsInWords(*explanation, model, words.draw);
}

void appendDrawnBy(std::string& out, const html::TableReasons& reasons) {
    // Entry 0 tells how the whole draw was made, and the entries from 1 on belong to the tables.
    // An empty list must not reach front().
    if (!reasons.empty()) {
        html::appendNote(out, reasons.front());
    }
}

} // namespace

std::string roundPage(const EventModel& model, int round, Links links, const ResultWords& words) {
    const Page page{links, words, model.Scale};
    // The number is clamped before the lookup, and from here on the page uses view.number instead
    // of the argument, so its headings and reasons name the round actually shown.
    const RoundView view = roundResults(model, std::clamp(round, 0, MaxRounds));
    std::string out;
    beginPage(out, model, fill(words.round, {numberText(view.number)}), page);
    out += "<section id=\"round\">\n";
    // One of three states: no draw, a draw waiting for scores, or a scored round with matches and
    // datums. Reasons are looked up only in the last two, where there are tables to fold them
    // under.
    if (!view.drawn) {
        appendRoundHeading(out, words.round, view.number);
        html::appendNote(out, words.drawNotSet);
    } else if (!view.scored) {
        const html::TableReasons reasons = reasonsOf(model, view.number, words);
        appendRoundHeading(out, words.drawFor, view.number);
        appendDrawnBy(out, reasons);
        html::appendDrawTable(out, view, page, reasons);
        html::appendNote(out, words.notScored);
    } else {
        const html::TableReasons reasons = reasonsOf(model, view.number, words);
        appendRoundHeading(out, words.matchesOf, view.number);
        appendDrawnBy(out, reasons);
        html::appendMatchesTable(out, view, page, reasons);
        html::appendElement(out, "h3", words.datumsHeading);
        html::appendDatums(out, view, page);
    }
    out += "</section>\n";
    endPage(out, model, page);
    return out;
}

std::string pairPage(const EventModel& model, int pair, Links links, const PlacesByRound& places,
                     const ResultWords& words) {
    // The round count handed on is the size of places less one, so 6 entries give 5. The places
    // should come from the same model as the card.
    const ScoreCard card = scoreCardOf(model, std::clamp(pair, 0, MaxPairs),
                                       static_cast<int>(places.size()) - 1, places);
    return pairPageOf(model, card, cardParts(card), {links, words, model.Scale});
}

void sitePairPages(const EventModel& model, int pair, const PlacesByRound& places,
                   const SitePageSink& sink, const ResultWords& words) {
    const Page page{Links::Site, words, model.Scale};
    const ScoreCard card = scoreCardOf(model, std::clamp(pair, 0, MaxPairs),
                                       static_cast<int>(places.size()) - 1, places);
    const std::vector<CardPart> parts = cardParts(card);
    // The pair's main page goes to the sink first, then its parts. The names given to the sink
    // come from the same functions as the links, so the pages find one another.
    sink(html::pairHref(Links::Site, card.pair), pairPageOf(model, card, parts, page));
    // A card that fits in one part is already written in full on the pair's page, so parts are
    // sent only when there are at least two, the same test pairPageOf uses to list them.
    for (std::size_t i = 0; parts.size() > 1 && i < parts.size(); ++i) {
        sink(html::cardHref(Links::Site, card.pair, static_cast<int>(i) + 1),
             cardPartPage(model, card, parts[i], page));
    }
}

std::string boardPage(const EventModel& model, int round, int b, Links links,
                      const ResultWords& words) {
    const Page page{links, words, model.Scale};
    const Traveller traveller = travellerOf(model, round, b);
    std::string out;
    // Built from the traveller's own round and board, as is the link at the foot, so both agree
    // with the lines shown. The same text serves as page title and section heading.
    const std::string heading =
        fill(words.boardOfRound, {numberText(traveller.round), numberText(traveller.board)});
    beginPage(out, model, heading, page);
    out += "<section id=\"traveller\">\n";
    html::appendElement(out, "h2", heading);
    out += "<p>";
    html::appendEscaped(out, fill(words.datumIs, {numberText(traveller.datum)}));
    out += "</p>\n<div class=\"scroll\"><table class=\"traveller\">\n<thead><tr>";
    html::appendHeadings(
        out, {words.table, words.nsPair, words.ewPair, words.score, words.nsImps, words.ewImps});
    out += "</tr></thead>\n<tbody>\n";
    for (const TravellerLine& line : traveller.lines) {
        appendTravellerRow(out, model, line, page);
    }
    out += "</tbody></table></div>\n<p><a href=\"";
    html::appendEscaped(out, html::roundHref(page.links, traveller.round));
    out += "\">";
    html::appendEscaped(out, fill(words.allMatches, {numberText(traveller.round)}));
    out += "</a></p>\n</section>\n";
    endPage(out, model, page);
    return out;
}

} // namespace quorvane::publish
