#include "publish/EventWebPage.h"

#include "publish/Html.h"
#include "publish/ResultsView.h"

#include <algorithm>

namespace quorvane::publish {

namespace {

using html::Links;

std::vector<html::NavItem> sections(int r) {
    std::vector<html::NavItem> items{{"#standings", "Standings"}};
    for (int round = 1; round <= r; ++round) {
        items.push_back({html::roundHref(Links::InPage, round), "Round " + std::to_string(round)});
    }
    return items;
}

void appendStandings(std::string& out, const EventModel& model, int r) {
    out += "<section id=\"standings\">\n<h2>Standings after round ";
    html::appendNumber(out, r);
    out += "</h2>\n";
    html::appendStandingsTable(out, standingsAfter(model, r), r, Links::InPage);
    out += "</section>\n";
}

void appendRound(std::string& out, const EventModel& model, int r) {
    const RoundView round = roundResults(model, r);
    out += "<section class=\"round\" id=\"round-";
    html::appendNumber(out, r);
    out += "\">\n<h2>Round ";
    html::appendNumber(out, r);
    out += "</h2>\n";
    html::appendMatchesTable(out, round, Links::InPage);
    out += "<h3>Datums</h3>\n";
    html::appendDatums(out, round);
    out += "</section>\n";
}

} // namespace

std::string eventWebPage(const EventModel& model, int round) {
    const int r = std::clamp(round, 0, MaxRounds);
    const std::string after = "Standings after round " + std::to_string(r);
    const std::string title = std::string(html::eventTitle(model)) + " - " + after;
    std::string out;
    // The largest event writes some 15 MB; one reservation spares most of the regrowth.
    out.reserve(4096 + static_cast<std::size_t>(std::max(model.NPairs, 0)) *
                           static_cast<std::size_t>(r + 1) * 120);
    html::beginDocument(out, model, {title, after, false, sections(r)});
    appendStandings(out, model, r);
    for (int shown = 1; shown <= r; ++shown) {
        appendRound(out, model, shown);
    }
    html::endDocument(out, "Results after round " + std::to_string(r) + " of " +
                               std::to_string(model.NRoundsToPlay) + ". Scored with Quorvane.");
    return out;
}

} // namespace quorvane::publish
