#include "publish/LivePages.h"

#include "engine/PairRulings.h"
#include "publish/Html.h"
#include "publish/ResultsView.h"

#include <algorithm>

namespace quorvane::publish {

namespace {

using html::Links;

int roundsOf(const EventModel& model) {
    return std::clamp(model.NRoundsToPlay, 0, MaxRounds);
}

// The standings, then every round whose draw is set.
std::vector<html::NavItem> livePages(const EventModel& model) {
    std::vector<html::NavItem> items{{"/", "Standings"}};
    for (int r = 1; r <= roundsOf(model); ++r) {
        if (model.RoundList[r].DrawDone) {
            items.push_back({html::roundHref(Links::Live, r), "Round " + std::to_string(r)});
        }
    }
    return items;
}

void beginLivePage(std::string& out, const EventModel& model, const std::string& heading) {
    const std::string title = std::string(html::eventTitle(model)) + " - " + heading;
    html::beginDocument(out, model, {title, heading, true, livePages(model)});
}

void endLivePage(std::string& out) {
    html::endDocument(out, "This page follows the director's scoring and reloads itself every "
                           "30 seconds.");
}

void appendNote(std::string& out, std::string_view text) {
    out += "<p class=\"note\">";
    html::appendEscaped(out, text);
    out += "</p>\n";
}

void appendRoundHeading(std::string& out, std::string_view before, int r) {
    out += "<h2>";
    html::appendEscaped(out, before);
    html::appendNumber(out, r);
    out += "</h2>\n";
}

void appendDrawSection(std::string& out, const RoundView& round) {
    out += "<section id=\"draw\">\n";
    appendRoundHeading(out, "Draw for round ", round.number);
    html::appendDrawTable(out, round, Links::Live);
    out += "</section>\n";
}

void appendStandingsSection(std::string& out, const EventModel& model, int last) {
    out += "<section id=\"standings\">\n";
    if (last == 0) {
        out += "<h2>Standings</h2>\n";
        appendNote(out, "No round has been scored yet.");
    } else {
        appendRoundHeading(out, "Standings after round ", last);
        html::appendStandingsTable(out, standingsAfter(model, last), last, Links::Live);
    }
    out += "</section>\n";
}

std::string standingsHeading(int last) {
    return last == 0 ? std::string("Standings") : "Standings after round " + std::to_string(last);
}

// Where the pair sits in round r and against whom; nothing when it sits at no table.
struct Seat {
    int table = 0;
    bool northSouth = true;
    MatchSide opponent;
    MatchSide own;
};

std::optional<Seat> seatOf(const RoundView& round, int pair) {
    for (const Match& match : round.matches) {
        if (match.ns.pair == pair) {
            return Seat{match.table, true, match.ew, match.ns};
        }
        if (match.ew.pair == pair) {
            return Seat{match.table, false, match.ns, match.ew};
        }
    }
    return std::nullopt;
}

void appendCell(std::string& out, const std::optional<int>& value) {
    out += "<td>";
    if (value) {
        html::appendNumber(out, *value);
    }
    out += "</td>";
}

void appendRecordRow(std::string& out, const EventModel& model, int pair, int r,
                     const StandingPlace& place) {
    const std::optional<Seat> seat = seatOf(roundResults(model, r), pair);
    out += "<tr><td><a href=\"";
    html::appendEscaped(out, html::roundHref(Links::Live, r));
    out += "\">";
    html::appendNumber(out, r);
    out += "</a></td><td class=\"pair\">";
    if (seat) {
        html::appendSidePair(out, seat->opponent, Links::Live);
    }
    out += "</td>";
    appendCell(out, seat ? seat->own.imps : std::nullopt);
    out += "<td>";
    html::appendVPs(out, AdjustedRoundVPs(model.PairList[pair], r));
    out += "</td><td class=\"total\">";
    html::appendVPs(out, VPsToDate(model.PairList[pair], r));
    out += "</td><td class=\"place\">";
    html::appendEscaped(out, placeText(place));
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
    const auto number = [&](int value) { html::appendNumber(out, value); };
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

void appendRecordSection(std::string& out, const EventModel& model, int pair, int last) {
    out += "<section id=\"record\">\n<h2>Round by round</h2>\n";
    if (last == 0) {
        appendNote(out, "No round has been scored yet.");
        out += "</section>\n";
        return;
    }
    std::vector<StandingPlace> places;
    out += "<div class=\"scroll\"><table class=\"record\">\n<thead><tr><th>Round</th>"
           "<th class=\"pair\">Opponent</th><th>IMPs</th><th>VPs</th><th>Total</th>"
           "<th>Place</th></tr></thead>\n<tbody>\n";
    for (int r = 1; r <= last; ++r) {
        const std::vector<StandingPlace> all = placesAfter(model, r);
        const auto index = static_cast<std::size_t>(pair);
        places.push_back(index < all.size() ? all[index] : StandingPlace{});
        appendRecordRow(out, model, pair, r, places.back());
    }
    out += "</tbody></table></div>\n<h3>Place after each round</h3>\n";
    appendPlaceChart(out, places, std::clamp(model.NPairs, 1, MaxPairs));
    out += "</section>\n";
}

// Where the pair plays next, once the draw of a round not yet scored is set.
void appendNextTable(std::string& out, const EventModel& model, int pair) {
    const int current = model.CurrentRound;
    if (current < 1 || current > roundsOf(model)) {
        return;
    }
    const RoundView round = roundResults(model, current);
    const std::optional<Seat> seat = round.scored ? std::nullopt : seatOf(round, pair);
    if (!seat) {
        return;
    }
    out += "<section id=\"next\">\n";
    appendRoundHeading(out, "Round ", current);
    out += "<p>Table ";
    html::appendNumber(out, seat->table);
    out += seat->northSouth ? ", North-South, against " : ", East-West, against ";
    html::appendSidePair(out, seat->opponent, Links::Live);
    out += "</p>\n</section>\n";
}

} // namespace

std::string liveStandingsPage(const EventModel& model) {
    const int last = lastScoredRound(model);
    std::string out;
    beginLivePage(out, model, standingsHeading(last));
    const int current = model.CurrentRound;
    const bool hasDraw =
        current >= 1 && current <= roundsOf(model) && model.RoundList[current].DrawDone;
    const RoundView draw = hasDraw ? roundResults(model, current) : RoundView{};
    // Before a round is played its draw is what the players look for; afterwards the standings.
    if (hasDraw && !draw.scored) {
        appendDrawSection(out, draw);
    }
    appendStandingsSection(out, model, last);
    if (hasDraw && draw.scored) {
        appendDrawSection(out, draw);
    }
    endLivePage(out);
    return out;
}

std::string liveRoundPage(const EventModel& model, int round) {
    const RoundView view = roundResults(model, std::clamp(round, 0, MaxRounds));
    std::string out;
    beginLivePage(out, model, "Round " + std::to_string(view.number));
    out += "<section id=\"round\">\n";
    if (!view.drawn) {
        appendRoundHeading(out, "Round ", view.number);
        appendNote(out, "The draw for this round is not set yet.");
    } else if (!view.scored) {
        appendRoundHeading(out, "Draw for round ", view.number);
        html::appendDrawTable(out, view, Links::Live);
        appendNote(out, "This round has not been scored yet.");
    } else {
        appendRoundHeading(out, "Matches of round ", view.number);
        html::appendMatchesTable(out, view, Links::Live);
        out += "<h3>Datums</h3>\n";
        html::appendDatums(out, view);
    }
    out += "</section>\n";
    endLivePage(out);
    return out;
}

std::string livePairPage(const EventModel& model, int pair) {
    const int p = std::clamp(pair, 0, MaxPairs);
    std::string out;
    beginLivePage(out, model, "Pair " + std::to_string(p) + ": " + pairName(model, p));
    appendNextTable(out, model, p);
    appendRecordSection(out, model, p, lastScoredRound(model));
    endLivePage(out);
    return out;
}

} // namespace quorvane::publish
