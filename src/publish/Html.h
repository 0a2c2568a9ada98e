#pragma once

// The building blocks of every web page of the event: one document frame with its style sheet,
// and the tables of standings, matches, datums and draw. Each block appends to the page being
// written, so the largest event is written in one pass without copies.

#include "publish/ResultsView.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvane::publish::html {

// Where links between the parts of the event lead: to the sections of one self-contained page
// ("#round-3"), or to the live server's pages ("/round/3", "/pair/7").
enum class Links { InPage, Live };

// The text with &, <, >, " and ' written as character references, so a name shows as typed and
// can never open markup. Control characters, which HTML does not allow, become U+FFFD.
void appendEscaped(std::string& out, std::string_view text);
std::string escaped(std::string_view text);

void appendNumber(std::string& out, int value);
// VPs with two decimals where they have any.
void appendVPs(std::string& out, VP vps);

// A link of the bar under the masthead; both written escaped.
struct NavItem {
    std::string href;
    std::string text;
};

struct DocumentHead {
    std::string_view title;   // the browser's title of the page, written escaped
    std::string_view heading; // the line under the event's name, written escaped
    bool refreshes = false;   // the page reloads itself every 30 seconds
    std::vector<NavItem> links;
};

// From the doctype to the opened <main>: the head with the style sheet, the masthead with the
// event's name and date and the heading, and the bar of links.
void beginDocument(std::string& out, const EventModel& model, const DocumentHead& head);
// Closes <main> and the document under a footer line, written escaped.
void endDocument(std::string& out, std::string_view footer);

std::string roundHref(Links links, int round);
// Pairs have pages of their own only on the live server.
std::string pairHref(int pair);

// The event's name, or a plain heading for an event without one.
std::string_view eventTitle(const EventModel& model);

// The standings after round r as a table: place, pair number, name, total, and the VPs of each
// round with a link to it.
void appendStandingsTable(std::string& out, const std::vector<Standing>& standings, int r,
                          Links links);
// The round's matches: table, and each side's pair, IMPs and VPs.
void appendMatchesTable(std::string& out, const RoundView& round, Links links);
// The round's tables with their North-South and East-West pairs, for finding one's table.
void appendDrawTable(std::string& out, const RoundView& round, Links links);
// Each board of the round with its datum.
void appendDatums(std::string& out, const RoundView& round);

// One side's pair as a table cell's content: its number and its name, linked to its page where
// links lead to pair pages and the pair is one of the event's.
void appendSidePair(std::string& out, const MatchSide& side, Links links);

} // namespace quorvane::publish::html
