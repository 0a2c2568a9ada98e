/*
 * Builds the one-page HTML version of an event by appending to a single string: document head,
 * standings, one section per round, footer. The order of calls matters, because beginDocument
 * leaves the main element open and endDocument closes it. eventWebPage first weighs pairs times
 * rounds and hands a large event to standingsOnlyPage. The links bar and the sections agree only
 * through their ids, "standings" and "round-N".
 */
#include "publish/EventWebPage.h"

#include "engine/FilledText.h"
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

std::string roundHeading(const ResultWords& words, int r) {
    return fill(words.round, {numberText(r)});
}

// The bar lists the standings and then rounds 1..r. The targets come from roundHref for in-page
// links, so round 3 leads to "#round-3".
std::vector<html::NavItem> sections(int r, const ResultWords& words) {
    std::vector<html::NavItem> items{{"#standings", words.standingsLink}};
    for (int round = 1; round <= r; ++round) {
        items.push_back({html::roundHref(Links::InPage, round), roundHeading(words, round)});
    }
    return items;
}

void appendStandings(std::string& out, const EventModel& model, int r,
                     const html::PageContext& page) {
    out += "<section id=\"standings\">\n";
    html::appendElement(out, "h2", fill(page.words.standings, {numberText(r)}));
    html::appendStandingsTable(out, standingsAfter(model, r), r, page);
    out += "</section>\n";
}

void appendRound(std::string& out, const EventModel& model, int r, const html::PageContext& page) {
    // The round's results are worked out once and serve both the matches and the datums.
    const RoundView round = roundResults(model, r);
    // This id must stay in step with what roundHref returns for InPage, or the links to the round
    // lead nowhere.
    out += "<section class=\"round\" id=\"round-";
    appendNumber(out, r);
    out += "\">\n";
    html::appendElement(out, "h2", roundHeading(page.words, r));
    html::appendMatchesTable(out, round, page);
    html::appendElement(out, "h3", page.words.datumsHeading);
    html::appendDatums(out, round, page);
    out += "</section>\n";
}

bool fitsOnePage(const EventModel& model, int r) {
    // Multiplied as long long so that a large product cannot overflow an int. 1000 pairs and 16
    // rounds give 16000 and still fit; a 17th round does not. A negative pair count is taken as 0.
    return static_cast<long long>(std::max(model.NPairs, 0)) * r <= OnePageLimit;
}

void appendSiteNote(std::string& out, const ResultWords& words) {
    out += "<section id=\"rounds\">\n";
    html::appendElement(out, "h2", words.rounds);
    html::appendNote(out, words.tooLarge);
    out += "</section>\n";
}

std::string footerOf(const EventModel& model, int r, const ResultWords& words) {
    return fill(words.footer, {numberText(r), numberText(model.NRoundsToPlay)});
}

std::string standingsOnlyPage(const EventModel& model, int r, const html::PageContext& page) {
    const std::string after = fill(page.words.standings, {numberText(r)});
    std::string out;
    html::beginDocument(out, model,
                        {std::string(html::eventTitle(model, page.words)) + " - " + after,
                         after,
                         false,
                         {{"#standings", page.words.standingsLink}}},
                        page.words);
    appendStandings(out, model, r, page);
    appendSiteNote(out, page.words);
    html::endDocument(out, footerOf(model, r, page.words));
    return out;
}

} // namespace

std::string eventWebPage(const EventModel& model, int round, const ResultWords& words) {
    const html::PageContext page{Links::InPage, words, model.Scale};
    const int r = std::clamp(round, 0, MaxRounds);
    if (!fitsOnePage(model, r)) {
        return standingsOnlyPage(model, r, page);
    }
    const std::string after = fill(words.standings, {numberText(r)});
    const std::string title = std::string(html::eventTitle(model, words)) + " - " + after;
    std::string out;
    // A rough size, to spare repeated copying while the page grows: 100 pairs after 9 rounds
    // reserve 4096 + 100 * 10 * 120 = 124096 bytes. The string still grows if that is too little.
    // It comes after the size check, which keeps large events from reserving here.
    out.reserve(4096 + static_cast<std::size_t>(std::max(model.NPairs, 0)) *
                           static_cast<std::size_t>(r + 1) * 120);
    html::beginDocument(out, model, {title, after, false, sections(r, words)}, words);
    appendStandings(out, model, r, page);
    for (int shown = 1; shown <= r; ++shown) {
        appendRound(out, model, shown, page);
    }
    html::endDocument(out, footerOf(model, r, words));
    return out;
}

} // namespace quorvane::publish
