#include "publish/EventWebPage.h"

#include "publish/Html.h"
#include "publish/ResultsView.h"

#include <algorithm>

namespace quorvane::publish {

namespace {

using html::Links;

// Pairs times rounds beyond which the one page would pass some 2 MB and take a phone's browser
// seconds to draw: the largest event's 1000 pairs and 100 rounds made 12 MB. A larger event's
// page holds its standings and says where the rest is.
constexpr long long OnePageLimit = 16000;

std::vector<html::NavItem> sections(int r) {
    std::vector<html::NavItem> items{{"#standings", "Standings"}};
    for (int round = 1; round <= r; ++round) {
        items.push_back({html::roundHref(Links::InPage, round), "Round " + std::to_string(round)});
    }
    return items;
}

void appendStandings(std::string& out, const EventModel& model, int r) {
    out += "<section id=\"standings\">\n<h2>Standings after round ";
    appendNumber(out, r);
    out += "</h2>\n";
    html::appendStandingsTable(out, standingsAfter(model, r), r, Links::InPage);
    out += "</section>\n";
}

void appendRound(std::string& out, const EventModel& model, int r) {
    const RoundView round = roundResults(model, r);
    out += "<section class=\"round\" id=\"round-";
    appendNumber(out, r);
    out += "\">\n<h2>Round ";
    appendNumber(out, r);
    out += "</h2>\n";
    html::appendMatchesTable(out, round, Links::InPage);
    out += "<h3>Datums</h3>\n";
    html::appendDatums(out, round, Links::InPage);
    out += "</section>\n";
}

bool fitsOnePage(const EventModel& model, int r) {
    return static_cast<long long>(std::max(model.NPairs, 0)) * r <= OnePageLimit;
}

void appendSiteNote(std::string& out) {
    out += "<section id=\"rounds\">\n<h2>Rounds</h2>\n";
    html::appendNote(out, "This event is too large for one page: its rounds, score cards and "
                          "travellers are in the web site of the event (File, Export, \"Web "
                          "site of the event...\", or quorvane --export site --output FOLDER).");
    out += "</section>\n";
}

std::string footerOf(const EventModel& model, int r) {
    return "Results after round " + numberText(r) + " of " + numberText(model.NRoundsToPlay) +
           ". Scored with Quorvane.";
}

std::string standingsOnlyPage(const EventModel& model, int r) {
    const std::string after = "Standings after round " + numberText(r);
    std::string out;
    html::beginDocument(out, model,
                        {std::string(html::eventTitle(model)) + " - " + after,
                         after,
                         false,
                         {{"#standings", "Standings"}}});
    appendStandings(out, model, r);
    appendSiteNote(out);
    html::endDocument(out, footerOf(model, r));
    return out;
}

} // namespace

std::string eventWebPage(const EventModel& model, int round) {
    const int r = std::clamp(round, 0, MaxRounds);
    if (!fitsOnePage(model, r)) {
        return standingsOnlyPage(model, r);
    }
    const std::string after = "Standings after round " + std::to_string(r);
    const std::string title = std::string(html::eventTitle(model)) + " - " + after;
    std::string out;
    out.reserve(4096 + static_cast<std::size_t>(std::max(model.NPairs, 0)) *
                           static_cast<std::size_t>(r + 1) * 120);
    html::beginDocument(out, model, {title, after, false, sections(r)});
    appendStandings(out, model, r);
    for (int shown = 1; shown <= r; ++shown) {
        appendRound(out, model, shown);
    }
    html::endDocument(out, footerOf(model, r));
    return out;
}

} // namespace quorvane::publish
