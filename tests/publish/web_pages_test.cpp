/*
 * Checks the HTML that is written for an event, by searching the page text for exact pieces of
 * markup. The same model goes through three outputs: one self-contained page with anchors inside
 * it, live pages that reload and link by paths such as /round/1, and a site of files such as
 * round-2.html. The tests cover escaping, what shows before and after a round is scored, reasons
 * for the draw, and the limits at which a large event is cut down or split. Because whole rows are
 * compared as text, a change to the order of cells, to a class or to an end tag that is left out
 * shows up here.
 */
#include "publish/EventWebPage.h"
#include "publish/Html.h"
#include "publish/LivePages.h"
#include "publish/ResultPages.h"
#include "publish/WebSite.h"

#include "support/ClubEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using namespace quorvane;
using namespace quorvane::publish;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The text between the first match of `from` and the next `to` after it; empty when absent.
std::string between(const std::string& page, const std::string& from, const std::string& to) {
    // The result begins with `from` itself and stops before `to`. The search for `to` starts
    // behind `from`, so an end that also occurs inside the opening text is not taken. If `to` is
    // absent, the rest of the page is returned.
    const std::size_t start = page.find(from);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t end = page.find(to, start + from.size());
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The texts of the standings table's cells that open with cellStart, top to bottom.
std::vector<std::string> standingsColumn(const std::string& page, const std::string& cellStart) {
    // Cutting out the standings first keeps cells of the same class in other tables from being
    // counted. Without a standings table the text is empty and so is the list.
    const std::string table = between(page, "<table class=\"standings\">", "</table>");
    std::vector<std::string> cells;
    for (std::size_t at = table.find(cellStart); at != std::string::npos;
         at = table.find(cellStart, at + 1)) {
        // Works only for cells written with their end tag, such as place and total. The round
        // columns leave out theirs, so a search for "</td>" from one of them would run on into
        // later cells.
        const std::size_t text = at + cellStart.size();
        cells.push_back(table.substr(text, table.find("</td>", text) - text));
    }
    return cells;
}

} // namespace

TEST(Escaping, WritesMarkupCharactersAsReferencesAndKeepsTheRest) {
    struct Case {
        std::string text;
        std::string written;
    };
    // An ampersand is replaced even where it already begins a reference, so "&amp;" turns into
    // "&amp;amp;" and shows as it was typed. Control characters, which HTML text may not hold,
    // each become U+FFFD, while a tab stays. The NUL is added as a string of length 1, because a
    // literal read as a C string would end at it.
    const std::vector<Case> cases{
        {"Pair 7", "Pair 7"},
        {"Smith & Jones <Jr>", "Smith &amp; Jones &lt;Jr&gt;"},
        {"\"Q\" O'Neil", "&quot;Q&quot; O&#39;Neil"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"&amp;", "&amp;amp;"},
        {"Čech – Dvořák", "Čech – Dvořák"},
        {std::string("bell\x07", 5) + std::string(1, '\0') + "x", "bell\uFFFD\uFFFDx"},
        {"tab\tkept", "tab\tkept"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(html::escaped(c.text), c.written) << c.text;
    }
}

TEST(EventWebPage, IsOneSelfContainedHtml5Document) {
    const std::string page = eventWebPage(*clubEvent(), 2);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the page begins with the text.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
    EXPECT_THAT(page, HasSubstr("<meta charset=\"utf-8\">"));
    EXPECT_THAT(page, HasSubstr("<meta name=\"viewport\" content=\"width=device-width"));
    EXPECT_THAT(page, HasSubstr("<style>"));
    EXPECT_THAT(page, HasSubstr("@media print"));
    EXPECT_THAT(page, HasSubstr("@media (min-width:"));
    // Each of these would make the page run code, fetch something or point outside itself. The
    // refresh tag of the live pages is ruled out by "http-equiv", as a saved file has nothing new
    // to load.
    for (const char* outside :
         {"<script", "<link", "src=", "url(", "@import", "http:", "https:", "http-equiv"}) {
        EXPECT_THAT(page, Not(HasSubstr(outside))) << outside;
    }
    EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
}

TEST(EventWebPage, ShowsTheStandingsWithPlacesTiesNumbersAndVPs) {
    const std::string page = eventWebPage(*clubEvent(), 2);
    EXPECT_THAT(page, HasSubstr("<h1>Merriton Club Swiss</h1>"));
    EXPECT_THAT(page, HasSubstr("<h2>Standings after round 2</h2>"));
    EXPECT_EQ(standingsColumn(page, "<td class=\"place\">"),
              (std::vector<std::string>{"1", "2=", "2=", "4", "5"}));
    EXPECT_EQ(standingsColumn(page, "<td class=\"total\">"),
              (std::vector<std::string>{"35", "33", "33", "25", "24"}));
    // The cells run place, pair number, names, total and then one for each round, and 20 and 15
    // make the 35. The round cells go without "</td>", which HTML allows, so the expected text has
    // to leave it out as well.
    EXPECT_THAT(page, HasSubstr("<tr><td class=\"place\">1</td><td>4</td><td class=\"pair\">"
                                "Ellis - Foster</td><td class=\"total\">35</td><td>20<td>15</tr>"));
    // On the single page a round's heading leads to an anchor further down. The live page and the
    // site test the same heading with /round/1 and round-2.html.
    EXPECT_THAT(page, HasSubstr("<th><a href=\"#round-2\">Rd 2</a></th>"));
}

TEST(EventWebPage, EscapesEveryName) {
    const std::string page = eventWebPage(*clubEvent(), 2);
    EXPECT_THAT(page, Not(HasSubstr(MarkupName)));
    EXPECT_THAT(page, HasSubstr("Smith &amp; Jones &lt;Jr&gt;"));

    auto model = clubEvent();
    // Written raw, this name would end a title element and start bold text. Looking for "<b>" in
    // the whole page catches it wherever the name is used.
    model->EventNameStr = "</title><b>Club</b>";
    EXPECT_THAT(eventWebPage(*model, 2), Not(HasSubstr("<b>")));
}

TEST(EventWebPage, ShowsEachRoundsMatchesAndDatums) {
    const std::string page = eventWebPage(*clubEvent(), 2);
    const std::string round2 =
        between(page, "<section class=\"round\" id=\"round-2\">", "</section>");
    ASSERT_FALSE(round2.empty());
    // The class "won" goes to the VPs of the winning side and "neg" to a figure below zero, here
    // the -12 IMPs and further down the datum of -100.
    EXPECT_THAT(round2,
                HasSubstr("<tr><td>2</td><td class=\"pair gap\"><span class=\"no\">2</span> "
                          "Smith &amp; Jones &lt;Jr&gt;</td><td>12</td>"
                          "<td class=\"won\">21</td><td class=\"pair gap\">"
                          "<span class=\"no\">5</span> Grant - Hughes</td>"
                          "<td class=\"neg\">-12</td><td>9</td></tr>"));
    // The pair against the bye played nothing: no IMPs, only its VPs marked "bye".
    EXPECT_THAT(round2, HasSubstr("Ellis - Foster</td><td></td><td>15 <span class=\"bye\">bye"
                                  "</span></td><td class=\"pair gap\"><span class=\"bye\">bye"
                                  "</span></td><td></td><td></td></tr>"));
    EXPECT_THAT(round2, Not(HasSubstr("Phantom")));
    EXPECT_THAT(round2, HasSubstr("Board 3</span><span class=\"datum\">50</span>"));
    EXPECT_THAT(round2, HasSubstr("Board 4</span><span class=\"datum\">620</span>"));
    const std::string round1 = between(page, "id=\"round-1\"", "</section>");
    EXPECT_THAT(round1, HasSubstr("Board 2</span><span class=\"datum neg\">-100</span>"));
    // Round 3 is drawn but not scored, and the page is asked for after round 2, so it gets no
    // section.
    EXPECT_THAT(page, Not(HasSubstr("id=\"round-3\"")));
}

TEST(EventWebPage, AfterAnEarlierRoundShowsOnlyTheRoundsUpToIt) {
    // Round 2 is scored in this event too, so its section, its column and its share of the totals
    // have to be left out on purpose: pair 4 shows 20, not 35.
    const std::string page = eventWebPage(*clubEvent(), 1);
    EXPECT_THAT(page, HasSubstr("<h2>Standings after round 1</h2>"));
    EXPECT_EQ(standingsColumn(page, "<td class=\"total\">"),
              (std::vector<std::string>{"20", "18", "15", "12", "10"}));
    EXPECT_THAT(page, Not(HasSubstr("id=\"round-2\"")));
    EXPECT_THAT(page, Not(HasSubstr("Rd 2")));
}

TEST(LivePages, AreCompleteDocumentsThatReloadEveryThirtySeconds) {
    const auto model = clubEvent();
    for (const std::string& page :
         {liveStandingsPage(*model), liveRoundPage(*model, 1), livePairPage(*model, 3)}) {
        EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
        EXPECT_THAT(page, HasSubstr("<meta charset=\"utf-8\">"));
        EXPECT_THAT(page, HasSubstr("<meta http-equiv=\"refresh\" content=\"30\">"));
        EXPECT_THAT(page, HasSubstr("<meta name=\"viewport\""));
        EXPECT_THAT(page, HasSubstr("<a href=\"/\">Standings</a>"));
        EXPECT_THAT(page, HasSubstr("<a href=\"/round/3\">Round 3</a>"));
        EXPECT_THAT(page, Not(HasSubstr("<script")));
        EXPECT_THAT(page, Not(HasSubstr(MarkupName)));
        EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
    }
}

TEST(LivePages, StandingsShowTheCurrentDrawFirstAndLinkPairsAndRounds) {
    const std::string page = liveStandingsPage(*clubEvent());
    const std::size_t draw = page.find("<h2>Draw for round 3</h2>");
    const std::size_t standings = page.find("<h2>Standings after round 2</h2>");
    // Both headings must be found before they are compared. A missing one gives npos, the largest
    // value, and a draw at any position would count as coming before it.
    ASSERT_NE(draw, std::string::npos);
    ASSERT_NE(standings, std::string::npos);
    EXPECT_LT(draw, standings);
    EXPECT_THAT(page, HasSubstr("<tr><td>1</td><td class=\"pair gap\"><span class=\"no\">4</span> "
                                "<a href=\"/pair/4\">Ellis - Foster</a></td><td class=\"pair gap\">"
                                "<span class=\"no\">1</span> <a href=\"/pair/1\">Ainsworth - Bell"
                                "</a></td></tr>"));
    EXPECT_THAT(page, HasSubstr("<a href=\"/pair/2\">Smith &amp; Jones &lt;Jr&gt;</a>"));
    EXPECT_THAT(page, HasSubstr("<td class=\"pair gap\"><span class=\"bye\">bye</span></td>"));
    EXPECT_THAT(page, Not(HasSubstr("Phantom")));
    EXPECT_EQ(standingsColumn(page, "<td class=\"place\">"),
              (std::vector<std::string>{"1", "2=", "2=", "4", "5"}));
    EXPECT_THAT(page, HasSubstr("<th><a href=\"/round/1\">Rd 1</a></th>"));
}

TEST(LivePages, StandingsBeforeAnyScoreSayNoneIsScored) {
    auto model = smallEvent(4, 2, 2, 6);
    const std::string page = liveStandingsPage(*model);
    EXPECT_THAT(page, HasSubstr("No round has been scored yet."));
    EXPECT_THAT(page, Not(HasSubstr("<table")));
}

TEST(LivePages, RoundPageShowsMatchesOnceScoredAndTheDrawBefore) {
    const auto model = clubEvent();
    const std::string scored = liveRoundPage(*model, 2);
    EXPECT_THAT(scored, HasSubstr("<h2>Matches of round 2</h2>"));
    EXPECT_THAT(scored, HasSubstr("<table class=\"matches\">"));
    EXPECT_THAT(scored, HasSubstr("<td class=\"won\">21</td>"));
    EXPECT_THAT(scored, HasSubstr("Board 4</span><span class=\"datum\">620</span>"));

    const std::string drawn = liveRoundPage(*model, 3);
    EXPECT_THAT(drawn, HasSubstr("<h2>Draw for round 3</h2>"));
    EXPECT_THAT(drawn, HasSubstr("This round has not been scored yet."));
    EXPECT_THAT(drawn, Not(HasSubstr("class=\"datums\"")));

    auto undrawn = clubEvent();
    // Clearing the flag leaves the seats in the round, so this asks for the third state of the
    // page, no draw yet, although pairs could be read from the model.
    undrawn->RoundList[3].DrawDone = false;
    EXPECT_THAT(liveRoundPage(*undrawn, 3), HasSubstr("The draw for this round is not set yet."));
}

// Each table's reasons fold under it, in the draw of a round to play and in the matches of a
// scored one, what the draw was made by noted above; a draw typed by hand shows none.
TEST(LivePages, RoundPageFoldsEachTablesReasonsUnderIt) {
    const auto model = clubEventWithReasons();
    const std::string drawn = liveRoundPage(*model, 3);
    EXPECT_THAT(drawn, HasSubstr("<p class=\"note\">Drawn by the standings after round 2.</p>"));
    const std::string draw = between(drawn, "<table class=\"draw\">", "</table>");
    // The reasons are a row of their own directly after the table's row, spanning the three
    // columns of a draw: table and both sides. Names inside them are escaped as elsewhere.
    EXPECT_THAT(draw, HasSubstr("Ainsworth - Bell</a></td></tr>\n<tr class=\"why\"><td "
                                "colspan=\"3\"><details><summary>Why?</summary><p>Table 1: Ellis "
                                "- Foster (1st, 35 VPs) play Ainsworth - Bell (2=, 33 VPs). "
                                "Ainsworth - Bell and Smith &amp; Jones &lt;Jr&gt; stood level; "
                                "the draw put them in random order.</p></details></td></tr>\n"));
    EXPECT_THAT(draw, HasSubstr("<p>Table 2: Smith &amp; Jones &lt;Jr&gt; (2=, 33 VPs) play "
                                "Carver - Dunn (4th, 25 VPs).</p>"));
    EXPECT_THAT(draw, HasSubstr("<p>Table 3: Grant - Hughes (5th, 24 VPs) sit out, the last pair "
                                "of an odd field in the draw order.</p>"));

    const std::string scored =
        between(liveRoundPage(*model, 2), "<table class=\"matches\">", "</table>");
    // Here the row spans seven columns, the table number and then names, IMPs and VPs for each
    // side. Places and VPs are those the draw was made by, after round 1, so pair 1 is 2nd with 18
    // VPs although the page shows round 2.
    EXPECT_THAT(scored, HasSubstr("<tr class=\"why\"><td colspan=\"7\"><details><summary>Why?"
                                  "</summary><p>Table 1: Ainsworth - Bell (2nd, 18 VPs) play "
                                  "Carver - Dunn (5th, 10 VPs). Not 4th Smith &amp; Jones "
                                  "&lt;Jr&gt;: met in round 1.</p>"));

    const std::string site = roundPage(*model, 3, html::Links::Site);
    EXPECT_THAT(site, HasSubstr("<details><summary>Why?</summary><p>Table 1: Ellis"));
    EXPECT_THAT(liveRoundPage(*clubEvent(), 3), Not(HasSubstr("Why?")));
}

TEST(LivePages, PairPageGivesEachRoundWithRunningTotalPlaceAndChart) {
    const std::string page = livePairPage(*clubEvent(), 2);
    EXPECT_THAT(page, HasSubstr("Pair 2: Smith &amp; Jones &lt;Jr&gt;"));
    // A row holds round, opponent, IMPs, VPs, running total and place. The total grows from 12 to
    // 12 + 21 = 33, and with it the place goes from 4 to a shared 2.
    EXPECT_THAT(page, HasSubstr("<tr><td><a href=\"/round/1\">1</a></td><td class=\"pair\">"
                                "<span class=\"no\">1</span> <a href=\"/pair/1\">Ainsworth - Bell"
                                "</a></td><td>-7</td><td>12</td><td class=\"total\">12</td>"
                                "<td class=\"place\">4</td></tr>"));
    EXPECT_THAT(page, HasSubstr("<tr><td><a href=\"/round/2\">2</a></td><td class=\"pair\">"
                                "<span class=\"no\">5</span> <a href=\"/pair/5\">Grant - Hughes"
                                "</a></td><td>12</td><td>21</td><td class=\"total\">33</td>"
                                "<td class=\"place\">2=</td></tr>"));
    EXPECT_THAT(page, HasSubstr("<p>Table 2, North-South, against <span class=\"no\">3</span> "
                                "<a href=\"/pair/3\">Carver - Dunn</a></p>"));
    // The chart is cut out so that the points are looked for in the drawing alone. A shared place
    // is drawn at its own number: "2=" lies at 16 + 41 = 57, not halfway towards third.
    const std::string chart = between(page, "<svg", "</svg>");
    ASSERT_FALSE(chart.empty());
    EXPECT_THAT(chart, HasSubstr("<polyline"));
    // Places 1 to 5 run down 164 units from y 16, 41 a place: fourth after round 1 at the left
    // edge, second after round 2 at the right.
    EXPECT_THAT(chart, HasSubstr("points=\"56,139 584,57 \""));
}

TEST(LivePages, PairPageOfAPairThatMetTheByeShowsNoIMPs) {
    const std::string page = livePairPage(*clubEvent(), 5);
    EXPECT_THAT(page, HasSubstr("<td class=\"pair\"><span class=\"bye\">bye</span></td>"
                                "<td></td><td>15 <span class=\"bye\">bye</span></td>"));
    EXPECT_THAT(page, Not(HasSubstr("Phantom")));
}

namespace {

// Two pairs meeting in every round, each round scored with the given VPs, so the standings and
// the score cards can be as long as wanted.
std::unique_ptr<EventModel> longEvent(int pairs, int rounds, int boards) {
    auto model = smallEvent(pairs, rounds, boards, boards);
    std::vector<std::pair<int, int>> tables;
    // Seats 1 with 2, 3 with 4 and so on. The condition asks for a partner, so with an odd number
    // of pairs the last one would get no table.
    for (int p = 1; p + 1 <= pairs; p += 2) {
        tables.push_back({p, p + 1});
    }
    for (int r = 1; r <= rounds; ++r) {
        seat(*model, r, tables);
        for (int t = 1; t <= model->NTables; ++t) {
            // The two sides share 30 VPs in each round while the margin changes with the round:
            // round 8 gives 16 and 14, round 7 gives 15 each.
            scoreTable(model->RoundList[r], t, {r % 7, 15 + r % 7, 15 - r % 7});
        }
        model->RoundList[r].ScoresDone = true;
    }
    // Places are worked out in one call once all rounds are marked as scored, instead of posting
    // each round in turn as a played event does.
    PlaceScoredRounds(*model, 1);
    return model;
}

} // namespace

// A thousand pairs with six rounds would make 6000 cells of VPs: the last five rounds show.
TEST(Standings, ALargeFieldShowsItsLastRoundsUnderANote) {
    // With six rounds the table would need 1000 x 6 = 6000 VP cells, which is over the limit,
    // while the last five need 5000 and fit. The event of 100 pairs needs only 600 and keeps round
    // 1.
    const auto model = longEvent(1000, 6, 1);
    const std::string page = standingsPage(*model, html::Links::Site);
    EXPECT_THAT(page, HasSubstr("VPs of the last 5 rounds; every round&#39;s VPs are on each "
                                "pair&#39;s page."));
    EXPECT_THAT(page, Not(HasSubstr(">Rd 1</a>")));
    EXPECT_THAT(page, HasSubstr("<th><a href=\"round-2.html\">Rd 2</a></th>"));
    EXPECT_THAT(page, HasSubstr("<th><a href=\"round-6.html\">Rd 6</a></th>"));
    const auto small = longEvent(100, 6, 1);
    EXPECT_THAT(standingsPage(*small, html::Links::Site), HasSubstr(">Rd 1</a>"));
}

// 17 rounds of 64 boards are 1088 lines: the card goes on two pages of whole rounds, 16 and 1,
// which the pair's page lists; the live page keeps the card whole.
TEST(WebSite, ALongScoreCardGoesOnPagesOfWholeRounds) {
    const auto model = longEvent(2, 17, 64);
    // The names are kept in a list as well, because the map sorts its keys and would lose the
    // order in which the pages were handed over: the pair's own page first, then the parts of its
    // card.
    std::vector<std::string> names;
    std::map<std::string, std::string> pages;
    sitePairPages(*model, 1, placesByRound(*model, 17),
                  [&](const std::string& name, const std::string& page) {
                      names.push_back(name);
                      pages[name] = page;
                  });
    EXPECT_THAT(names, ElementsAre("pair-1.html", "pair-1-card-1.html", "pair-1-card-2.html"));
    // Sixteen rounds make 1024 lines and fill the first part, as a round is not divided between
    // pages. The last part holds one round and is still named as a range, "Rounds 17 to 17".
    EXPECT_THAT(pages["pair-1.html"],
                HasSubstr("<li><a href=\"pair-1-card-1.html\">Rounds 1 to 16</a></li>\n"
                          "<li><a href=\"pair-1-card-2.html\">Rounds 17 to 17</a></li>"));
    EXPECT_THAT(pages["pair-1.html"], Not(HasSubstr("<table class=\"card\">")));
    const std::string& first = pages["pair-1-card-1.html"];
    EXPECT_THAT(first, HasSubstr("<h3>Round 16</h3>"));
    EXPECT_THAT(first, Not(HasSubstr("<h3>Round 17</h3>")));
    EXPECT_THAT(first, HasSubstr("<a href=\"round-16-board-64.html\">64</a>"));
    EXPECT_THAT(pages["pair-1-card-2.html"], HasSubstr("<h3>Round 17</h3>"));
    EXPECT_THAT(livePairPage(*model, 1), HasSubstr("<h3>Round 17</h3>"));

    std::size_t sitePages = 0;
    writeWebSite(*model, [&](const std::string& name, const std::string&) {
        // The site hands over other pages too, so only names that begin with "pair-" are counted.
        sitePages += name.rfind("pair-", 0) == 0 ? 1 : 0;
    });
    EXPECT_EQ(sitePages, 6u); // two pairs, each with its page and two parts of its card
}

// 1000 pairs over 17 rounds pass the one page's limit of 16000 pairs times rounds.
TEST(EventWebPage, ALargeEventGetsItsStandingsAndWhereTheRestIs) {
    const std::string large = eventWebPage(*longEvent(1000, 17, 1), 17);
    EXPECT_THAT(large, HasSubstr("<h2>Standings after round 17</h2>"));
    EXPECT_THAT(large, HasSubstr("--export site --output FOLDER"));
    EXPECT_THAT(large, Not(HasSubstr("id=\"round-1\"")));
    // 1000 pairs times 16 rounds is exactly 16000, so the limit itself still gets the full page
    // and only a larger product is cut down.
    const std::string within = eventWebPage(*longEvent(1000, 16, 1), 16);
    EXPECT_THAT(within, HasSubstr("id=\"round-16\""));
    EXPECT_THAT(within, Not(HasSubstr("--export site")));
}

// Table 2 of round 2 seats a pair number typed beyond the event's five: it has no page.
TEST(WebSite, TravellerLinksOnlyThePairsOfTheEvent) {
    auto model = clubEvent();
    // Takes the place of pair 5. The number still has to show, since it is what the round holds,
    // but as plain text: a link would lead to a page that the site does not write.
    model->RoundList[2].EWPair[2] = 9;
    const std::string page = boardPage(*model, 2, 1, html::Links::Site);
    EXPECT_THAT(page, HasSubstr("<tr><td>1<td><a href=\"pair-1.html\">1</a>"
                                "<td><a href=\"pair-3.html\">3</a>"));
    EXPECT_THAT(page, HasSubstr("<tr><td>2<td><a href=\"pair-2.html\">2</a><td>9<td>"));
    EXPECT_THAT(page, Not(HasSubstr("pair-9.html")));
}

// Every VP with two decimals, the adjustments in a column of their own after the totals that
// include them, red when taken away, and the withdrawn pair named so.
TEST(EventWebPage, ShowsTheContinuousScaleTheAdjustmentsAndTheWithdrawnPair) {
    const auto model = ruledEvent();
    const std::string page = eventWebPage(*model, 2);
    EXPECT_THAT(page, HasSubstr("<th>Total</th><th>Adj.</th><th><a href=\"#round-1\">Rd 1</a>"));
    EXPECT_EQ(standingsColumn(page, "<td class=\"total\">"),
              (std::vector<std::string>{"21.72", "20.28", "20.28", "20.22", "20.00"}));
    EXPECT_THAT(page, HasSubstr("Ó Súilleabháin-Dvořák</td><td class=\"total\">20.28</td>"
                                "<td>0.00</td><td>10.00<td>10.28</tr>"));
    // The round's figure already contains the adjustment: 12.00 and 8.22 make the total of 20.22.
    // The -1.50 only tells the reader about it; taking it off once more would give 18.72.
    EXPECT_THAT(page, HasSubstr("Grant - Hughes</td><td class=\"total\">20.22</td>"
                                "<td class=\"neg\">-1.50</td><td>12.00<td>8.22</tr>"));
    EXPECT_THAT(page, HasSubstr("Ainsworth - Bell (withdrawn)</td>"));
    EXPECT_THAT(page, HasSubstr("Zoë Ångström-Châtelain &amp; Bérénice &lt;Jr&gt; Ó"));
    EXPECT_THAT(page, Not(HasSubstr("<Jr>")));

    const std::string round2 = between(page, "id=\"round-2\"", "</section>");
    EXPECT_THAT(round2, HasSubstr("<td class=\"won\">10.28</td>"));
    EXPECT_THAT(round2, HasSubstr("<td>8.22</td>"));
    // The bye is worth 12.00 in this event, not the 15 of the club event, so its VPs must come
    // from the event's own scale.
    EXPECT_THAT(round2, HasSubstr("<td>12.00 <span class=\"bye\">bye</span></td>"));

    const std::string card = livePairPage(*model, 5);
    EXPECT_THAT(card, HasSubstr("<td>-12</td><td>8.22</td><td class=\"total\">20.22</td>"));
    // The foot of the round's card gives the adjusted 8.22 as well, so it agrees with the line for
    // the round and with the standings.
    EXPECT_THAT(card, HasSubstr("<tr><td>VPs<td><td><td class=\"total\">8.22</tr>"));
}

// An event without adjustments has no column for them.
TEST(EventWebPage, WithoutAdjustmentsHasNoAdjustmentsColumn) {
    auto model = ruledEvent();
    // Sets pair 5's adjustment in round 2 back to zero. The column depends on an adjustment that
    // still counts, so a zero left in the model must not bring it back, on the single page or on
    // the live one.
    SetAdjustment(model->PairList[5], 2, VP{}, "");
    EXPECT_THAT(eventWebPage(*model, 2), Not(HasSubstr("Adj.")));
    EXPECT_THAT(liveStandingsPage(*model), Not(HasSubstr("Adj.")));
}
