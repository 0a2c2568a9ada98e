#include "publish/ResultPages.h"

#include "engine/DrawExplanationWords.h"

#include <algorithm>
#include <initializer_list>

namespace quorvane::publish {

namespace {

using html::Links;

// The board lines of a score card that one page of the web site holds at most: a browser takes
// about a second over 6400 of them. A longer card goes on pages of its own, a run of rounds each.
constexpr std::size_t CardLinesPerPage = 1024;

int roundsOf(const EventModel& model) {
    return std::clamp(model.NRoundsToPlay, 0, MaxRounds);
}

// The standings, then every round whose draw is set.
std::vector<html::NavItem> pagesOf(const EventModel& model, Links links) {
    std::vector<html::NavItem> items{{html::standingsHref(links), "Standings"}};
    for (int r = 1; r <= roundsOf(model); ++r) {
        if (model.RoundList[r].DrawDone) {
            items.push_back({html::roundHref(links, r), "Round " + numberText(r)});
        }
    }
    return items;
}

void beginPage(std::string& out, const EventModel& model, const std::string& heading, Links links) {
    const std::string title = std::string(html::eventTitle(model)) + " - " + heading;
    html::beginDocument(out, model, {title, heading, links == Links::Live, pagesOf(model, links)});
}

void endPage(std::string& out, const EventModel& model, Links links) {
    if (links == Links::Live) {
        html::endDocument(out, "This page follows the director's scoring and reloads itself "
                               "every 30 seconds.");
        return;
    }
    html::endDocument(out, "Results after round " + numberText(lastScoredRound(model)) + " of " +
                               numberText(model.NRoundsToPlay) + ". Scored with Quorvane.");
}

void appendRoundHeading(std::string& out, std::string_view before, int r) {
    out += "<h2>";
    html::appendEscaped(out, before);
    appendNumber(out, r);
    out += "</h2>\n";
}

void appendDrawSection(std::string& out, const RoundView& round, Links links) {
    out += "<section id=\"draw\">\n";
    appendRoundHeading(out, "Draw for round ", round.number);
    html::appendDrawTable(out, round, links);
    out += "</section>\n";
}

void appendStandingsSection(std::string& out, const EventModel& model, int last, Links links) {
    out += "<section id=\"standings\">\n";
    if (last == 0) {
        out += "<h2>Standings</h2>\n";
        html::appendNote(out, "No round has been scored yet.");
    } else {
        appendRoundHeading(out, "Standings after round ", last);
        html::appendStandingsTable(out, standingsAfter(model, last), last, links);
    }
    out += "</section>\n";
}

std::string standingsHeading(int last) {
    return last == 0 ? std::string("Standings") : "Standings after round " + numberText(last);
}

void appendCell(std::string& out, const std::optional<int>& value) {
    out += "<td>";
    if (value) {
        appendNumber(out, *value);
    }
    out += "</td>";
}

// Figure cells without their end tags, red when negative, empty for a figure not known.
void appendFigures(std::string& out, std::initializer_list<std::optional<int>> figures) {
    for (const std::optional<int>& figure : figures) {
        out += figure.value_or(0) < 0 ? "<td class=\"neg\">" : "<td>";
        if (figure) {
            appendNumber(out, *figure);
        }
    }
}

void appendRoundLink(std::string& out, int r, Links links) {
    out += "<a href=\"";
    html::appendEscaped(out, html::roundHref(links, r));
    out += "\">";
    appendNumber(out, r);
    out += "</a>";
}

void appendRecordRow(std::string& out, const CardRound& line, Links links) {
    out += "<tr><td>";
    appendRoundLink(out, line.round, links);
    out += "</td><td class=\"pair\">";
    if (line.table != 0) {
        html::appendSidePair(out, line.opponent, links);
    }
    out += "</td>";
    appendCell(out, line.imps);
    html::appendVPsCell(out, line.vps, line.sitsOut);
    out += "<td class=\"total\">";
    appendVPs(out, line.total);
    out += "</td><td class=\"place\">";
    html::appendEscaped(out, placeText(line.place));
    out += "</td></tr>\n";
}

// The place by round as a line on a small chart, first place at the top.
void appendPlaceChart(std::string& out, const std::vector<StandingPlace>& places, int pairs) {
    constexpr int Width = 600;
    constexpr int Height = 220;
    constexpr int Left = 56;
    constexpr int Right = 16;
    constexpr int Top = 16;
    constexpr int Bottom = 40;
    const int rounds = static_cast<int>(places.size());
    const auto x = [&](int r) {
        return rounds <= 1 ? Left + (Width - Left - Right) / 2
                           : Left + (r - 1) * (Width - Left - Right) / (rounds - 1);
    };
    const auto y = [&](int position) {
        return pairs <= 1 ? Top : Top + (position - 1) * (Height - Top - Bottom) / (pairs - 1);
    };
    const auto number = [&](int value) { appendNumber(out, value); };
    out += "<svg class=\"chart\" viewBox=\"0 0 ";
    number(Width);
    out += ' ';
    number(Height);
    out += "\" role=\"img\" aria-label=\"Place after each round\" "
           "xmlns=\"http://www.w3.org/2000/svg\">"
           "<g font-size=\"20\" fill=\"#5d6b64\" font-family=\"sans-serif\">";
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
        number(y(position) + 7);
        out += "\" text-anchor=\"end\">";
        number(position);
        out += "</text>";
    }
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
        number(y(places[static_cast<std::size_t>(r - 1)].position));
        out += ' ';
    }
    out += "\"/>";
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
                         Links links) {
    out += "<section id=\"record\">\n<h2>Round by round</h2>\n";
    if (card.rounds.empty()) {
        html::appendNote(out, "No round has been scored yet.");
        out += "</section>\n";
        return;
    }
    std::vector<StandingPlace> places;
    out += "<div class=\"scroll\"><table class=\"record\">\n<thead><tr><th>Round</th>"
           "<th class=\"pair\">Opponent</th><th>IMPs</th><th>VPs</th><th>Total</th>"
           "<th>Place</th></tr></thead>\n<tbody>\n";
    for (const CardRound& line : card.rounds) {
        places.push_back(line.place);
        appendRecordRow(out, line, links);
    }
    out += "</tbody></table></div>\n<h3>Place after each round</h3>\n";
    appendPlaceChart(out, places, std::clamp(model.NPairs, 1, MaxPairs));
    out += "</section>\n";
}

void appendSeat(std::string& out, int table, bool northSouth, const MatchSide& opponent,
                Links links) {
    out += "Table ";
    appendNumber(out, table);
    out += northSouth ? ", North-South, against " : ", East-West, against ";
    html::appendSidePair(out, opponent, links);
}

// The boards of one round of the card; their rows leave out the end tags HTML allows, as a
// hundred rounds of 64 boards make many of them.
void appendCardRound(std::string& out, const CardRound& line, Links links) {
    out += "<h3>Round ";
    appendNumber(out, line.round);
    out += "</h3>\n<p class=\"note\">";
    if (line.table == 0) {
        out += "Sat at no table.</p>\n";
        return;
    }
    appendSeat(out, line.table, line.northSouth, line.opponent, links);
    out += "</p>\n";
    if (line.sitsOut) {
        return;
    }
    out += "<div class=\"scroll\"><table class=\"card\">\n<thead><tr><th>Board</th>"
           "<th>Score</th><th>Datum</th><th>IMPs</th></tr></thead>\n<tbody>\n";
    for (const CardBoard& board : line.boards) {
        out += "<tr><td>";
        html::appendNumberLink(out, html::boardHref(links, line.round, board.board), board.board);
        appendFigures(out, {board.score, board.datum, board.imps});
        out += "\n";
    }
    out += "</tbody><tfoot><tr><td>Match<td><td><td class=\"total\">";
    appendNumber(out, line.imps.value_or(0));
    out += "</tr><tr><td>VPs<td><td><td class=\"total\">";
    appendVPs(out, line.vps);
    out += "</tr></tfoot></table></div>\n";
}

// Where the pair plays next, once the draw of a round not yet scored is set.
void appendNextTable(std::string& out, const EventModel& model, int pair, Links links) {
    const int current = model.CurrentRound;
    if (current < 1 || current > roundsOf(model)) {
        return;
    }
    const RoundView round = roundResults(model, current);
    if (round.scored || !round.drawn) {
        return;
    }
    for (const Match& match : round.matches) {
        if (match.ns.pair == pair || match.ew.pair == pair) {
            const bool northSouth = match.ns.pair == pair;
            out += "<section id=\"next\">\n";
            appendRoundHeading(out, "Round ", current);
            out += "<p>";
            appendSeat(out, match.table, northSouth, northSouth ? match.ew : match.ns, links);
            out += "</p>\n</section>\n";
            return;
        }
    }
}

// The score card's rounds from first to last (indexes into the card's rounds).
struct CardPart {
    std::size_t first = 0;
    std::size_t last = 0;
};

// The card's rounds in runs of at most CardLinesPerPage board lines, a round never split.
std::vector<CardPart> cardParts(const ScoreCard& card) {
    std::vector<CardPart> parts;
    std::size_t lines = 0;
    for (std::size_t i = 0; i < card.rounds.size(); ++i) {
        const std::size_t roundLines = std::max<std::size_t>(card.rounds[i].boards.size(), 1);
        if (parts.empty() || lines + roundLines > CardLinesPerPage) {
            parts.push_back({i, i});
            lines = 0;
        }
        parts.back().last = i;
        lines += roundLines;
    }
    return parts;
}

std::string partLabel(const ScoreCard& card, const CardPart& part) {
    return "Rounds " + numberText(card.rounds[part.first].round) + " to " +
           numberText(card.rounds[part.last].round);
}

void appendCardSection(std::string& out, const ScoreCard& card, const CardPart& part, Links links) {
    out += "<section id=\"card\">\n<h2>Score card</h2>\n";
    for (std::size_t i = part.first; i <= part.last; ++i) {
        appendCardRound(out, card.rounds[i], links);
    }
    out += "</section>\n";
}

// A card too long for one page is listed by its parts, each a page of its own.
void appendCardParts(std::string& out, const ScoreCard& card, const std::vector<CardPart>& parts,
                     Links links) {
    out += "<section id=\"card\">\n<h2>Score card</h2>\n<ul>\n";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out += "<li><a href=\"";
        html::appendEscaped(out, html::cardHref(links, card.pair, static_cast<int>(i) + 1));
        out += "\">";
        html::appendEscaped(out, partLabel(card, parts[i]));
        out += "</a></li>\n";
    }
    out += "</ul>\n</section>\n";
}

std::string pairHeading(const ScoreCard& card) {
    return "Pair " + numberText(card.pair) + ": " + card.name;
}

std::string pairPageOf(const EventModel& model, const ScoreCard& card,
                       const std::vector<CardPart>& parts, Links links) {
    std::string out;
    beginPage(out, model, pairHeading(card), links);
    appendNextTable(out, model, card.pair, links);
    appendRecordSection(out, model, card, links);
    if (parts.size() > 1 && links == Links::Site) {
        appendCardParts(out, card, parts, links);
    } else if (!card.rounds.empty()) {
        appendCardSection(out, card, {0, card.rounds.size() - 1}, links);
    }
    endPage(out, model, links);
    return out;
}

std::string cardPartPage(const EventModel& model, const ScoreCard& card, const CardPart& part,
                         Links links) {
    std::string out;
    beginPage(out, model, pairHeading(card) + ", " + partLabel(card, part), links);
    out += "<p><a href=\"";
    html::appendEscaped(out, html::pairHref(links, card.pair));
    out += "\">";
    html::appendEscaped(out, pairHeading(card));
    out += "</a></p>\n";
    appendCardSection(out, card, part, links);
    endPage(out, model, links);
    return out;
}

// The pairs by number only: a traveller of 500 tables with both names at each would weigh
// three times as much, and the names are a click away. A number typed beyond the event's pairs
// has no page to lead to.
void appendTravellerRow(std::string& out, const EventModel& model, const TravellerLine& line,
                        Links links) {
    out += "<tr><td>";
    appendNumber(out, line.table);
    for (const int pair : {line.ns, line.ew}) {
        out += "<td>";
        const bool hasPage = pair >= 1 && pair <= model.NPairs;
        html::appendNumberLink(out, hasPage ? html::pairHref(links, pair) : std::string(), pair);
    }
    appendFigures(out, {line.score, line.nsImps, line.ewImps});
    out += "\n";
}

} // namespace

std::string standingsPage(const EventModel& model, Links links) {
    const int last = lastScoredRound(model);
    std::string out;
    beginPage(out, model, standingsHeading(last), links);
    const int current = model.CurrentRound;
    const bool hasDraw =
        current >= 1 && current <= roundsOf(model) && model.RoundList[current].DrawDone;
    const RoundView draw = hasDraw ? roundResults(model, current) : RoundView{};
    // Before a round is played its draw is what the players look for; afterwards the standings.
    if (hasDraw && !draw.scored) {
        appendDrawSection(out, draw, links);
    }
    appendStandingsSection(out, model, last, links);
    if (hasDraw && draw.scored) {
        appendDrawSection(out, draw, links);
    }
    endPage(out, model, links);
    return out;
}

namespace {

// A draw typed by hand has no reasons to show, and its page says nothing of them.
html::TableReasons reasonsOf(const EventModel& model, int round) {
    const auto& explanation = model.RoundList[round].Explanation;
    if (!explanation) {
        return {};
    }
    return drawReasonsInWords(*explanation, model);
}

void appendDrawnBy(std::string& out, const html::TableReasons& reasons) {
    if (!reasons.empty()) {
        html::appendNote(out, reasons.front());
    }
}

} // namespace

std::string roundPage(const EventModel& model, int round, Links links) {
    const RoundView view = roundResults(model, std::clamp(round, 0, MaxRounds));
    std::string out;
    beginPage(out, model, "Round " + numberText(view.number), links);
    out += "<section id=\"round\">\n";
    if (!view.drawn) {
        appendRoundHeading(out, "Round ", view.number);
        html::appendNote(out, "The draw for this round is not set yet.");
    } else if (!view.scored) {
        const html::TableReasons reasons = reasonsOf(model, view.number);
        appendRoundHeading(out, "Draw for round ", view.number);
        appendDrawnBy(out, reasons);
        html::appendDrawTable(out, view, links, reasons);
        html::appendNote(out, "This round has not been scored yet.");
    } else {
        const html::TableReasons reasons = reasonsOf(model, view.number);
        appendRoundHeading(out, "Matches of round ", view.number);
        appendDrawnBy(out, reasons);
        html::appendMatchesTable(out, view, links, reasons);
        out += "<h3>Datums</h3>\n";
        html::appendDatums(out, view, links);
    }
    out += "</section>\n";
    endPage(out, model, links);
    return out;
}

std::string pairPage(const EventModel& model, int pair, Links links, const PlacesByRound& places) {
    const ScoreCard card = scoreCardOf(model, std::clamp(pair, 0, MaxPairs),
                                       static_cast<int>(places.size()) - 1, places);
    return pairPageOf(model, card, cardParts(card), links);
}

void sitePairPages(const EventModel& model, int pair, const PlacesByRound& places,
                   const SitePageSink& sink) {
    const ScoreCard card = scoreCardOf(model, std::clamp(pair, 0, MaxPairs),
                                       static_cast<int>(places.size()) - 1, places);
    const std::vector<CardPart> parts = cardParts(card);
    sink(html::pairHref(Links::Site, card.pair), pairPageOf(model, card, parts, Links::Site));
    for (std::size_t i = 0; parts.size() > 1 && i < parts.size(); ++i) {
        sink(html::cardHref(Links::Site, card.pair, static_cast<int>(i) + 1),
             cardPartPage(model, card, parts[i], Links::Site));
    }
}

std::string boardPage(const EventModel& model, int round, int b, Links links) {
    const Traveller traveller = travellerOf(model, round, b);
    std::string out;
    const std::string heading =
        "Round " + numberText(traveller.round) + ", board " + numberText(traveller.board);
    beginPage(out, model, heading, links);
    out += "<section id=\"traveller\">\n<h2>";
    html::appendEscaped(out, heading);
    out += "</h2>\n<p>Datum ";
    appendNumber(out, traveller.datum);
    out += "</p>\n<div class=\"scroll\"><table class=\"traveller\">\n<thead><tr>"
           "<th>Table</th><th>NS Pair</th><th>EW Pair</th><th>Score</th><th>NS IMPs</th>"
           "<th>EW IMPs</th></tr></thead>\n<tbody>\n";
    for (const TravellerLine& line : traveller.lines) {
        appendTravellerRow(out, model, line, links);
    }
    out += "</tbody></table></div>\n<p><a href=\"";
    html::appendEscaped(out, html::roundHref(links, traveller.round));
    out += "\">All matches of round ";
    appendNumber(out, traveller.round);
    out += "</a></p>\n</section>\n";
    endPage(out, model, links);
    return out;
}

} // namespace quorvane::publish
