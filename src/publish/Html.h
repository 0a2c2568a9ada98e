#pragma once

// The building blocks of every web page of the event: one document frame with its style sheet,
// and the tables of standings, matches, datums and draw. Each block appends to the page being
// written, so the largest event is written in one pass without copies.

#include "publish/Figures.h"
#include "publish/ResultWords.h"
#include "publish/ResultsView.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::publish::html {

// Where links between the parts of the event lead: to the sections of one self-contained page
// ("#round-3"), to the live server's pages ("/round/3", "/pair/7"), or to the pages of an
// exported web site beside one another ("round-3.html", "pair-7.html").
enum class Links { InPage, Live, Site };

// What every block of a page writes besides the event's figures: where its links lead, the
// words of the director's language, and the event's VP scale, which says how VPs are written.
struct PageContext {
    Links links;
    const ResultWords& words;
    VPScale scale;
};

// The text with &, <, >, " and ' written as character references, so a name shows as typed and
// can never open markup. Control characters, which HTML does not allow, become U+FFFD.
void appendEscaped(std::string& out, std::string_view text);
std::string escaped(std::string_view text);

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
void beginDocument(std::string& out, const EventModel& model, const DocumentHead& head,
                   const ResultWords& words);
// Closes <main> and the document under a footer line, written escaped.
void endDocument(std::string& out, std::string_view footer);

std::string standingsHref(Links links);
std::string roundHref(Links links, int round);
// Empty where pairs have no pages of their own: in one self-contained page.
std::string pairHref(Links links, int pair);
// Part n (from 1) of a pair's score card in the web site; empty elsewhere.
std::string cardHref(Links links, int pair, int part);
// A board's traveller; empty where boards have no pages of their own.
std::string boardHref(Links links, int round, int board);

// The event's name, or a plain heading for an event without one.
std::string_view eventTitle(const EventModel& model, const ResultWords& words);

// The standings after round r as a table: place, pair number, name, total, the adjustments
// where the event has any, and the VPs of each round with a link to it; for a field so large
// that its rounds would make more than 5000 cells, the VPs of the last rounds only, under a note
// that says so.
void appendStandingsTable(std::string& out, const std::vector<Standing>& standings, int r,
                          const PageContext& page);
// Why each table holds its pairs, reasons[t] the words of table t (reasons[0], what the draw was
// made by, is not shown by the tables); tables without an entry have none.
using TableReasons = std::vector<std::string>;
// The round's matches: table, and each side's pair, IMPs and VPs, each table's reasons folded
// under it.
void appendMatchesTable(std::string& out, const RoundView& round, const PageContext& page,
                        const TableReasons& reasons = {});
// The round's tables with their North-South and East-West pairs, for finding one's table, each
// table's reasons folded under it.
void appendDrawTable(std::string& out, const RoundView& round, const PageContext& page,
                     const TableReasons& reasons = {});
// Each board of the round with its datum, linked to its traveller where boards have pages.
void appendDatums(std::string& out, const RoundView& round, const PageContext& page);

// One side's pair as a table cell's content: its number and its name, linked to its page where
// links lead to pair pages and the pair is one of the event's; "bye" where nobody sits.
void appendSidePair(std::string& out, const MatchSide& side, const PageContext& page);

// A number linked to href, or the number alone where href is empty.
void appendNumberLink(std::string& out, std::string_view href, int number);

// A pair's VPs, marked "bye" when it sat out against the bye.
void appendVPsCell(std::string& out, VP vps, bool bye, const PageContext& page);

// An element holding a text, written escaped, on a line of its own: "<h2>Datums</h2>".
void appendElement(std::string& out, std::string_view tag, std::string_view text);

// A table's heading cells, each text written escaped.
void appendHeadings(std::string& out, std::initializer_list<std::string_view> headings);

// A paragraph in the muted colour of notes.
void appendNote(std::string& out, std::string_view text);

} // namespace quorvane::publish::html
