/*
 * Writes the HTML pieces that the result pages are put together from: the document frame with its
 * style sheet, links, tables, notes and datums. The functions append to the caller's string, so
 * the order of calls is the order on the page, and beginDocument and endDocument must enclose the
 * rest. PageContext brings the words, the VP scale and the kind of links; the href functions turn
 * that kind into an address, or into an empty text where there is no page to link to. Names and
 * words pass through appendEscaped, except the one word inside the style sheet, which needs CSS
 * escapes.
 */
#include "publish/Html.h"

#include "engine/FilledText.h"

#include <algorithm>

namespace quorvane::publish::html {

namespace {

// Phone first: the plain rules fit a narrow screen, wider screens get more room, and a printout
// drops the colours, the links bar and the scrolling boxes so every column reaches the paper.
constexpr std::string_view StyleSheet = R"css(
:root{--ink:#1c2621;--muted:#5d6b64;--line:#d6dfd9;--band:#eef3ef;--felt:#17603f;--felt-2:#0f4a30;--neg:#a3321f;--page:#f5f7f5}
*{box-sizing:border-box}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;background:var(--page);color:var(--ink);font:16px/1.45 system-ui,-apple-system,"Segoe UI",Roboto,"Liberation Sans","DejaVu Sans",Arial,sans-serif}
.masthead{background:linear-gradient(135deg,var(--felt),var(--felt-2));color:#fff;padding:1.1rem 1rem 1rem}
.masthead .kicker{margin:0;font-size:.75rem;letter-spacing:.12em;text-transform:uppercase;opacity:.8}
.masthead h1{margin:.15rem 0 .1rem;font-size:1.5rem;line-height:1.2}
.masthead .date{margin:0;opacity:.9}
.masthead .heading{margin:.5rem 0 0;font-weight:600}
.wrap{max-width:72rem;margin:0 auto}
nav{background:#fff;border-bottom:1px solid var(--line);padding:.5rem 1rem;overflow-x:auto;white-space:nowrap}
nav a{display:inline-block;margin:.15rem .25rem .15rem 0;padding:.3rem .7rem;border-radius:999px;background:var(--band);color:var(--felt-2);text-decoration:none;font-size:.9rem}
nav a:hover,nav a:focus{background:var(--felt);color:#fff}
main{display:block;max-width:72rem;margin:0 auto;padding:.75rem}
section{background:#fff;border:1px solid var(--line);border-radius:.6rem;padding:.8rem;margin:0 0 1rem;box-shadow:0 1px 2px rgba(0,0,0,.04)}
h2{margin:0 0 .6rem;font-size:1.15rem;color:var(--felt-2)}
h3{margin:.9rem 0 .4rem;font-size:.95rem;color:var(--muted);font-weight:600;text-transform:uppercase;letter-spacing:.06em}
p.note{margin:.25rem 0;color:var(--muted)}
.scroll{overflow-x:auto;-webkit-overflow-scrolling:touch}
table{border-collapse:collapse;width:100%;font-variant-numeric:tabular-nums}
th,td{padding:.4rem .45rem;border-bottom:1px solid var(--line);text-align:right;white-space:nowrap}
thead th{background:var(--band);font-size:.8rem;font-weight:600;color:var(--muted);text-transform:uppercase;letter-spacing:.03em;vertical-align:bottom}
thead tr.sides th{text-align:center;color:var(--felt-2)}
tbody tr:nth-child(even){background:#fafcfb}
tbody tr:hover{background:#eaf4ee}
th.pair,td.pair{text-align:left;white-space:normal;min-width:8.5rem}
table.standings,table.draw,table.record{width:auto;min-width:min(100%,36rem)}
td.pair{overflow-wrap:break-word}
.bye{color:var(--muted);font-style:italic}
thead th a{text-decoration:none}
td.place{font-weight:700;color:var(--felt-2)}
td.total{font-weight:700}
td.neg{color:var(--neg)}
td.won{font-weight:700}
td.gap{border-left:2px solid var(--line)}
.no{display:inline-block;min-width:1.9em;margin-right:.1em;padding:0 .25em;border-radius:.3em;background:var(--band);color:var(--muted);font-size:.85em;text-align:center}
a{color:var(--felt-2)}
td a{text-decoration:none}
td a:hover{text-decoration:underline}
ul.datums{display:flex;flex-wrap:wrap;gap:.35rem;list-style:none;margin:0;padding:0}
ul.datums li{display:flex;flex-direction:column;align-items:center;min-width:3.6rem;padding:.25rem .4rem;border:1px solid var(--line);border-radius:.4rem;background:var(--band)}
ul.datums .board{font-size:.72rem;color:var(--muted)}
ul.datums .datum{font-weight:700}
ul.datums .datum.neg{color:var(--neg)}
svg.chart{display:block;width:100%;max-width:36rem;height:auto}
footer{padding:1rem;text-align:center;color:var(--muted);font-size:.8rem}
@media (max-width:30rem){
main{padding:.5rem}
section{padding:.6rem .5rem}
th,td{padding:.35rem .3rem}
th.pair,td.pair{min-width:7.5rem}
table.record th.pair,table.record td.pair{min-width:0}
table.matches,table.matches thead,table.matches tbody{display:block}
table.matches tr{display:grid;grid-template-columns:1fr 3.2rem 5rem;align-items:baseline}
table.matches tr.sides,table.matches thead th:first-child,table.matches thead th:nth-child(n+5){display:none}
table.matches td{border-bottom:0;white-space:normal}
table.matches tbody tr{border-bottom:1px solid var(--line);padding:.15rem 0}
table.matches td:first-child{grid-column:1/-1;text-align:left;font-size:.75rem;color:var(--muted);padding-bottom:0}
table.matches td:first-child::before{content:)css";
// The word before a table's number where a phone shows the matches in rows of their own.
constexpr std::string_view StyleSheetAfterTableWord = R"css(}
table.matches td.gap,table.matches th.gap{border-left:0}
}
@media (min-width:48rem){
.masthead{padding:1.6rem 1.5rem 1.3rem}
.masthead h1{font-size:2.1rem}
nav{padding:.6rem 1.5rem}
main{padding:1.25rem 1.5rem}
section{padding:1rem 1.2rem}
th,td{padding:.4rem .6rem}
}
@media print{
@page{margin:12mm}
body{background:#fff;font-size:10pt}
.masthead{background:none;color:#000;padding:0 0 .4rem;border-bottom:2px solid #000}
.masthead .kicker{display:none}
nav{display:none}
main{max-width:none;padding:0}
section{border:0;box-shadow:none;border-radius:0;padding:0;margin:.8rem 0 0}
section.round{break-inside:avoid}
h2,h3{color:#000;break-after:avoid}
.scroll{overflow:visible}
th,td{padding:.15rem .3rem}
thead{display:table-header-group}
thead th{background:none;color:#000;border-bottom:1.5px solid #000}
tr{break-inside:avoid}
tbody tr:nth-child(even),tbody tr:hover{background:none}
a{color:inherit;text-decoration:none}
.no{background:none;padding:0}
ul.datums li{background:none}
}
)css";

// The VPs by round a standings table shows at most: a thousand pairs with ten rounds each took
// a browser over a second to lay out, so a large field shows its last rounds only.
constexpr std::size_t RoundCellsInStandings = 5000;

// Tab, LF and CR are let through as ordinary white space. Bytes from 0x80 up are not controls
// here, so multi-byte UTF-8 characters stay whole.
bool isControl(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f;
}

// A CSS string: a quote, a backslash or a < (which could end the style element) and any control
// character are written as escapes, so a translation can never break out of the style sheet.
void appendCssString(std::string& out, std::string_view text) {
    constexpr std::string_view Hex = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // As a plain char, a UTF-8 byte could be negative and pass for a control character in the
        // comparison with 0x20.
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '<' || code < 0x20 || code == 0x7f) {
            out += '\\';
            // Two hex digits and a space: a quote (0x22) becomes \22 and a < (0x3c) becomes \3c.
            // The space ends the escape and is swallowed by CSS; without it a following letter
            // such as "a" would be read as a third digit.
            out += Hex[code / 16];
            out += Hex[code % 16];
            out += ' ';
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendStyleSheet(std::string& out, const ResultWords& words) {
    // The first part stops right after "content:" and the second begins with the closing brace, so
    // the quoted word must come exactly between them. The blank added to the word separates it
    // from the table number that follows it on a phone.
    out += StyleSheet;
    appendCssString(out, words.table + " ");
    out += StyleSheetAfterTableWord;
}

void appendLink(std::string& out, std::string_view href, std::string_view text) {
    out += "<a href=\"";
    appendEscaped(out, href);
    out += "\">";
    appendEscaped(out, text);
    out += "</a>";
}

// The step of appendFigure that depends on the type of figure: a Figure that does not convert to
// int needs an overload of its own.
void appendFigureText(std::string& out, int value) {
    appendNumber(out, value);
}

// A cell of VPs, red when negative, as an adjustment taken away shows.
void appendFigureCell(std::string& out, VP vps, VPScale scale) {
    out += vps < VP{} ? "<td class=\"neg\">" : "<td>";
    appendVPs(out, vps, scale);
    out += "</td>";
}

// A figure cell, red when negative; the winning side's VPs are in bold.
template <typename Figure>
void appendFigure(std::string& out, const std::optional<Figure>& value, bool won = false) {
    // A missing figure still takes up a cell, or the cells after it would move one column to the
    // left.
    if (!value) {
        out += "<td></td>";
        return;
    }
    // Negative comes before won: a value below zero gets the "neg" class even on the winning side.
    out += *value < Figure{} ? "<td class=\"neg\">" : (won ? "<td class=\"won\">" : "<td>");
    appendFigureText(out, *value);
    out += "</td>";
}

// Three cases: a side that sits out shows its VPs with the bye's word after them, a side without
// VPs gets an empty cell, and any other side shows its VPs, in bold if it won.
void appendVPsFigure(std::string& out, const MatchSide& side, bool won, const PageContext& page) {
    if (side.vps && side.sitsOut) {
        appendVPsCell(out, *side.vps, true, page);
        return;
    }
    if (!side.vps) {
        out += "<td></td>";
        return;
    }
    out += won ? "<td class=\"won\">" : "<td>";
    appendVPs(out, *side.vps, page.scale);
    out += "</td>";
}

// A tie has no winner, since 10 against 10 is false from both sides. A side with VPs wins against
// one that has none, which is why appendSideCells rules out a side that sits out.
bool wins(const MatchSide& side, const MatchSide& other) {
    return side.vps && (!other.vps || *side.vps > *other.vps);
}

// Writes exactly three cells: pair, IMPs and VPs. The colspan of 3 over each side and the 7
// columns of the reasons row in appendMatchesTable count on that.
void appendSideCells(std::string& out, const MatchSide& side, const MatchSide& other,
                     const PageContext& page) {
    out += "<td class=\"pair gap\">";
    appendSidePair(out, side, page);
    out += "</td>";
    appendFigure(out, side.imps);
    appendVPsFigure(out, side, wins(side, other) && !side.sitsOut, page);
}

void appendPairNumber(std::string& out, int pair) {
    out += "<span class=\"no\">";
    appendNumber(out, pair);
    out += "</span> ";
}

void appendPairName(std::string& out, int pair, std::string_view name, bool linked, Links links) {
    // An empty address means plain text. That happens when the caller wants no link, and also with
    // in-page links, for which pairHref has no target.
    const std::string href = linked ? pairHref(links, pair) : std::string();
    if (!href.empty()) {
        appendLink(out, href, name);
    } else {
        appendEscaped(out, name);
    }
}

} // namespace

// Copies runs of ordinary characters in one go and puts a reference in place of each special one.
// For "A&B" the loop stops at index 1, appends "A" and "&amp;", and sets plain to 2; the "B" is
// appended after the loop. Because both kinds of quote are replaced, the result fits inside
// attribute values as well as between tags.
void appendEscaped(std::string& out, std::string_view text) {
    std::size_t plain = 0; // start of the run of characters copied as they stand
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::string_view reference;
        switch (c) {
        case '&':
            reference = "&amp;";
            break;
        case '<':
            reference = "&lt;";
            break;
        case '>':
            reference = "&gt;";
            break;
        case '"':
            reference = "&quot;";
            break;
        case '\'':
            reference = "&#39;";
            break;
        default:
            if (!isControl(c)) {
                // Goes on with the loop, not the switch: the character joins the current run and
                // nothing is written yet.
                continue;
            }
            // The UTF-8 bytes of U+FFFD, the replacement character. HTML does not allow these
            // control characters in its text, so they are replaced rather than written as
            // references.
            reference = "\xEF\xBF\xBD";
        }
        out.append(text.substr(plain, i - plain));
        out += reference;
        plain = i + 1;
    }
    // The last run. When the text ends in a replaced character, plain equals its size and substr
    // gives an empty view.
    out.append(text.substr(plain));
}

std::string escaped(std::string_view text) {
    std::string out;
    appendEscaped(out, text);
    return out;
}

// Writes everything up to and including the opening main tag, so the caller goes on with the
// page's content and must finish with endDocument. The event's title and date come from the model;
// the page's own title, heading and links come from head.
void beginDocument(std::string& out, const EventModel& model, const DocumentHead& head,
                   const ResultWords& words) {
    out += "<!DOCTYPE html>\n<html lang=\"";
    appendEscaped(out, words.language);
    out += "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    // Has the browser load the page again every 30 seconds.
    if (head.refreshes) {
        out += "<meta http-equiv=\"refresh\" content=\"30\">\n";
    }
    out += "<title>";
    appendEscaped(out, head.title);
    out += "</title>\n<style>";
    // The content of a style element is not decoded for character references, so HTML escaping
    // would not work here; appendStyleSheet uses CSS escapes instead.
    appendStyleSheet(out, words);
    out += "</style>\n</head>\n<body>\n<header class=\"masthead\"><div class=\"wrap\">"
           "<p class=\"kicker\">";
    appendEscaped(out, words.kicker);
    out += "</p><h1>";
    appendEscaped(out, eventTitle(model, words));
    out += "</h1>";
    // Without a date the whole paragraph is left out, so no empty line shows in the masthead.
    if (!model.EventDateStr.empty()) {
        out += "<p class=\"date\">";
        appendEscaped(out, model.EventDateStr);
        out += "</p>";
    }
    out += "<p class=\"heading\">";
    appendEscaped(out, head.heading);
    out += "</p></div></header>\n<nav><div class=\"wrap\">";
    for (const NavItem& item : head.links) {
        appendLink(out, item.href, item.text);
    }
    out += "</div></nav>\n<main>\n";
}

void endDocument(std::string& out, std::string_view footer) {
    out += "</main>\n<footer>";
    appendEscaped(out, footer);
    out += "</footer>\n</body>\n</html>\n";
}

// The same target under three schemes: a path on a server, a file name beside the page, or an
// anchor within it. The switch has no default, which lets a compiler warn when Links gains a value
// that is not handled.
std::string standingsHref(Links links) {
    switch (links) {
    case Links::Live:
        return "/";
    case Links::Site:
        return "index.html";
    case Links::InPage:
        break;
    }
    return "#standings";
}

std::string roundHref(Links links, int round) {
    switch (links) {
    case Links::Live:
        return "/round/" + numberText(round);
    case Links::Site:
        return "round-" + numberText(round) + ".html";
    case Links::InPage:
        break;
    }
    // Matches the section ids that the one-page event writes, such as "round-3".
    return "#round-" + numberText(round);
}

// Empty for in-page links, as there is no section for a single pair to point to. Callers must test
// for that before they write an anchor.
std::string pairHref(Links links, int pair) {
    switch (links) {
    case Links::Live:
        return "/pair/" + numberText(pair);
    case Links::Site:
        return "pair-" + numberText(pair) + ".html";
    case Links::InPage:
        break;
    }
    return {};
}

// Only the Site scheme has an address here; the others give an empty text, meaning no link. Pair
// 12, part 2 gives "pair-12-card-2.html".
std::string cardHref(Links links, int pair, int part) {
    if (links != Links::Site) {
        return {};
    }
    return "pair-" + numberText(pair) + "-card-" + numberText(part) + ".html";
}

// Follows cardHref's rule. The board number goes into the name as it is passed in, and
// appendDatums passes the number that it also shows in the label.
std::string boardHref(Links links, int round, int board) {
    if (links != Links::Site) {
        return {};
    }
    return "round-" + numberText(round) + "-board-" + numberText(board) + ".html";
}

// The view points into the model or into words, so both must stay alive and unchanged while it is
// used.
std::string_view eventTitle(const EventModel& model, const ResultWords& words) {
    return model.EventNameStr.empty() ? std::string_view(words.untitledEvent)
                                      : std::string_view(model.EventNameStr);
}

// Shares the cell limit out among the pairs and counts back from round r. With 1000 pairs after
// round 10, 5000 / 1000 leaves 5 rounds, so the table starts at round 6; with 100 pairs the
// quotient 50 is cut to 10 and it starts at round 1. The lower bound of 1 keeps the latest round
// in view however large the field is, and an empty field counts as one pair to avoid dividing by
// zero.
int firstRoundShown(std::size_t pairs, int r) {
    const auto rounds = static_cast<int>(
        std::clamp<std::size_t>(RoundCellsInStandings / std::max<std::size_t>(pairs, 1), 1,
                                static_cast<std::size_t>(std::max(r, 1))));
    return r - rounds + 1;
}

void appendStandingsTable(std::string& out, const std::vector<Standing>& standings, int r,
                          const PageContext& page) {
    const ResultWords& words = page.words;
    const int first = firstRoundShown(standings.size(), r);
    if (first > 1) {
        // Tells the reader how many rounds are shown when the earlier ones are left out: 5 in the
        // case of rounds 6 to 10.
        appendNote(out, fill(words.lastRounds, {numberText(r - first + 1)}));
    }
    // The first row decides for the whole table, so the adjustments column is there for all rows
    // or for none. A later row without a value shows zero.
    const bool adjusted = !standings.empty() && standings.front().adjustments.has_value();
    out += "<div class=\"scroll\"><table class=\"standings\">\n<thead><tr>";
    appendHeadings(out, {words.place, words.number});
    out += "<th class=\"pair\">";
    appendEscaped(out, words.pair);
    out += "</th>";
    appendHeadings(out, {words.total});
    if (adjusted) {
        appendHeadings(out, {words.adjustments});
    }
    // Runs over the same rounds as the cells below, from first on; changing one start without the
    // other would put VPs under the wrong round.
    for (int round = first; round <= r; ++round) {
        out += "<th>";
        appendLink(out, roundHref(page.links, round), fill(words.roundColumn, {numberText(round)}));
        out += "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    for (const Standing& row : standings) {
        out += "<tr><td class=\"place\">";
        appendEscaped(out, row.place);
        out += "</td><td>";
        appendNumber(out, row.pair);
        out += "</td><td class=\"pair\">";
        appendPairName(out, row.pair, standingName(row, words), true, page.links);
        out += "</td><td class=\"total\">";
        appendVPs(out, row.total, page.scale);
        out += "</td>";
        if (adjusted) {
            appendFigureCell(out, row.adjustments.value_or(VP{}), page.scale);
        }
        // The end tags of these cells are left out, as HTML allows: with a hundred rounds of a
        // thousand pairs they would be a tenth of the page.
        for (std::size_t round = static_cast<std::size_t>(first); round <= row.roundVPs.size();
             ++round) {
            out += "<td>";
            appendVPs(out, row.roundVPs[round - 1], page.scale);
        }
        out += "</tr>\n";
    }
    out += "</tbody></table></div>\n";
}

// An empty seat shows the word for nobody, with no number or link. Otherwise the name is a link
// only if the side is in the event and the page's kind of links has an address for pairs.
void appendSidePair(std::string& out, const MatchSide& side, const PageContext& page) {
    if (side.isBye) {
        out += "<span class=\"bye\">";
        appendEscaped(out, page.words.nobody);
        out += "</span>";
        return;
    }
    appendPairNumber(out, side.pair);
    appendPairName(out, side.pair, side.name, side.inEvent, page.links);
}

// Takes the empty address of the href functions as "no link", so a caller can pass their result on
// without testing it.
void appendNumberLink(std::string& out, std::string_view href, int number) {
    if (href.empty()) {
        appendNumber(out, number);
        return;
    }
    out += "<a href=\"";
    appendEscaped(out, href);
    out += "\">";
    appendNumber(out, number);
    out += "</a>";
}

// With bye set, the word for nobody follows the figure in the same cell, so the number of columns
// does not change. appendVPsFigure uses this for a side that sits out.
void appendVPsCell(std::string& out, VP vps, bool bye, const PageContext& page) {
    out += "<td>";
    appendVPs(out, vps, page.scale);
    if (bye) {
        out += " <span class=\"bye\">";
        appendEscaped(out, page.words.nobody);
        out += "</span>";
    }
    out += "</td>";
}

// Writes plain heading cells without a class. The tables write their pair headings themselves,
// because those need the "pair" class for left alignment and wrapping.
void appendHeadings(std::string& out, std::initializer_list<std::string_view> headings) {
    for (const std::string_view heading : headings) {
        out += "<th>";
        appendEscaped(out, heading);
        out += "</th>";
    }
}

// Only the text is escaped. The tag goes out as it is, twice, so it must be a bare element name
// such as "h2", without attributes.
void appendElement(std::string& out, std::string_view tag, std::string_view text) {
    out += '<';
    out += tag;
    out += '>';
    appendEscaped(out, text);
    out += "</";
    out += tag;
    out += ">\n";
}

void appendNote(std::string& out, std::string_view text) {
    out += "<p class=\"note\">";
    appendEscaped(out, text);
    out += "</p>\n";
}

namespace {

// Folded, so that the list of tables stays short on a phone, and opened without a script.
void appendReasonsRow(std::string& out, const TableReasons& reasons, int table, int columns,
                      const ResultWords& words) {
    // The list is indexed by table number, so element 0 is not used. A table beyond its end gets
    // no extra row, and an empty list leaves the table of matches or draw as it is.
    if (table < 1 || static_cast<std::size_t>(table) >= reasons.size()) {
        return;
    }
    // The cell must span the whole table, so columns has to equal the number of cells in the
    // caller's rows.
    out += "<tr class=\"why\"><td colspan=\"";
    appendNumber(out, columns);
    out += "\"><details><summary>";
    appendEscaped(out, words.why);
    out += "</summary><p>";
    appendEscaped(out, reasons[static_cast<std::size_t>(table)]);
    out += "</p></details></td></tr>\n";
}

} // namespace

void appendMatchesTable(std::string& out, const RoundView& round, const PageContext& page,
                        const TableReasons& reasons) {
    const ResultWords& words = page.words;
    // Two heading rows: the sides, each over three columns, and then the columns themselves. The
    // narrow-screen rules pick cells by position and hide the first row, the table heading and
    // everything from the fifth heading on, so a change in the order of columns needs a change in
    // the style sheet too.
    out += "<div class=\"scroll\"><table class=\"matches\">\n<thead>"
           "<tr class=\"sides\"><th></th>";
    // Pointers let the loop go over both words without copying the strings.
    for (const std::string* side : {&words.northSouth, &words.eastWest}) {
        out += "<th colspan=\"3\">";
        appendEscaped(out, *side);
        out += "</th>";
    }
    out += "</tr><tr>";
    appendHeadings(out, {words.table});
    for (int side = 0; side < 2; ++side) {
        out += "<th class=\"pair gap\">";
        appendEscaped(out, words.pair);
        out += "</th>";
        appendHeadings(out, {words.imps, words.vps});
    }
    out += "</tr></thead>\n<tbody>\n";
    for (const Match& match : round.matches) {
        out += "<tr><td>";
        appendNumber(out, match.table);
        out += "</td>";
        // Each side is passed with its opponent second, because the bold VPs come from comparing
        // the two.
        appendSideCells(out, match.ns, match.ew, page);
        appendSideCells(out, match.ew, match.ns, page);
        out += "</tr>\n";
        // 7 is the table number plus three cells for each of the two sides.
        appendReasonsRow(out, reasons, match.table, 7, words);
    }
    out += "</tbody></table></div>\n";
}

void appendDrawTable(std::string& out, const RoundView& round, const PageContext& page,
                     const TableReasons& reasons) {
    out += "<div class=\"scroll\"><table class=\"draw\">\n<thead><tr>";
    appendHeadings(out, {page.words.table});
    for (const std::string* side : {&page.words.northSouth, &page.words.eastWest}) {
        out += "<th class=\"pair gap\">";
        appendEscaped(out, *side);
        out += "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    for (const Match& match : round.matches) {
        out += "<tr><td>";
        appendNumber(out, match.table);
        out += "</td><td class=\"pair gap\">";
        appendSidePair(out, match.ns, page);
        out += "</td><td class=\"pair gap\">";
        appendSidePair(out, match.ew, page);
        out += "</td></tr>\n";
        // 3 is the table number and the two pairs; this table has no figures.
        appendReasonsRow(out, reasons, match.table, 3, page.words);
    }
    out += "</tbody></table></div>\n";
}

void appendDatums(std::string& out, const RoundView& round, const PageContext& page) {
    out += "<ul class=\"datums\">\n";
    for (const BoardDatum& board : round.datums) {
        out += "<li><span class=\"board\">";
        const std::string label = fill(page.words.boardNumber, {numberText(board.board)});
        const std::string href = boardHref(page.links, round.number, board.board);
        // Where boards have no page of their own, the label stands as plain text.
        if (href.empty()) {
            appendEscaped(out, label);
        } else {
            appendLink(out, href, label);
        }
        // Closes the label and opens the figure in one step; only a datum below zero gets the
        // class that colours it, so 0 stays plain.
        out +=
            board.datum < 0 ? "</span><span class=\"datum neg\">" : "</span><span class=\"datum\">";
        appendNumber(out, board.datum);
        out += "</span></li>\n";
    }
    out += "</ul>\n";
}

} // namespace quorvane::publish::html
