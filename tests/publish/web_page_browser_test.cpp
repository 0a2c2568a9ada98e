// The event's web page as a real browser builds it: headless Chromium reads the file and prints
// the document it made of it.

#include "publish/EventWebPage.h"
#include "publish/ResultPages.h"

#include "support/ClubEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <unistd.h>

using namespace quorvane;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

namespace fs = std::filesystem;

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorvane-browser-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    // The document Chromium built from the page, as it serializes it, in a window of the given
    // size ("390,844").
    std::string domOf(const std::string& page, const std::string& windowSize = "1280,900") {
        const fs::path file = m_dir / "event.html";
        std::ofstream(file, std::ios::binary) << page;
        // Chromium refuses its sandbox to root; as anyone else it keeps it.
        const std::string command =
            std::string("timeout 120 chromium --headless ") +
            (::geteuid() == 0 ? "--no-sandbox " : "") +
            "--disable-gpu --disable-quic --no-first-run --disable-background-networking "
            "--disable-component-update --disable-sync --window-size=" +
            windowSize + " --user-data-dir=" + (m_dir / "profile").string() +
            " --dump-dom file://" + file.string() + " 2>/dev/null";
        FILE* browser = ::popen(command.c_str(), "r");
        if (browser == nullptr) {
            return {};
        }
        std::string dom;
        char buffer[65536];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, browser)) > 0) {
            dom.append(buffer, got);
        }
        ::pclose(browser);
        return dom;
    }

private:
    fs::path m_dir;
};

// What a cell of the serialized document shows: its markup left out and the references a
// serializer writes in text turned back into their characters.
std::string shownText(const std::string& serialized) {
    std::string text;
    bool inTag = false;
    for (const char c : serialized) {
        if (c == '<' || c == '>') {
            inTag = c == '<';
        } else if (!inTag) {
            text += c;
        }
    }
    for (const auto& [reference, character] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", "\u00A0"}, {"&amp;", "&"}}) {
        const std::string_view ref(reference);
        for (std::size_t at = text.find(ref); at != std::string::npos;
             at = text.find(ref, at + 1)) {
            text.replace(at, ref.size(), character);
        }
    }
    return text;
}

// The parts of text between each open and the close after it, open's own attributes skipped.
std::vector<std::string> elements(const std::string& text, const std::string& open,
                                  const std::string& close) {
    std::vector<std::string> found;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        const std::size_t start = text.find('>', at) + 1;
        const std::size_t end = text.find(close, start);
        if (start == 0 || end == std::string::npos) {
            break;
        }
        found.push_back(text.substr(start, end - start));
        at = end;
    }
    return found;
}

// The shown texts of each row of the first table after `where`, cell by cell.
std::vector<std::vector<std::string>> rowsAfter(const std::string& dom, const std::string& where) {
    const std::size_t start = dom.find(where);
    const std::size_t body = dom.find("<tbody>", start);
    const std::size_t end = dom.find("</tbody>", body);
    if (start == std::string::npos || body == std::string::npos || end == std::string::npos) {
        return {};
    }
    std::vector<std::vector<std::string>> table;
    for (const std::string& row : elements(dom.substr(body, end - body), "<tr", "</tr>")) {
        std::vector<std::string>& texts = table.emplace_back();
        for (const std::string& cell : elements(row, "<td", "</td>")) {
            texts.push_back(shownText(cell));
        }
    }
    return table;
}

} // namespace

TEST_F(BrowserTest, ShowsTheStandingsTiesNamesAsTypedAndTheMatches) {
    const std::string dom = domOf(publish::eventWebPage(*clubEvent(), 2));
    ASSERT_THAT(dom, HasSubstr("</html>")) << "Chromium printed no document";

    const auto standings = rowsAfter(dom, "<table class=\"standings\">");
    ASSERT_EQ(standings.size(), 5u);
    EXPECT_THAT(standings[0], ElementsAre("1", "4", "Ellis - Foster", "35", "20", "15"));
    EXPECT_THAT(standings[1], ElementsAre("2=", "1", "Ainsworth - Bell", "33", "18", "15"));
    EXPECT_THAT(standings[2], ElementsAre("2=", "2", MarkupName, "33", "12", "21"));
    EXPECT_THAT(standings[3], ElementsAre("4", "3", "Carver - Dunn", "25", "10", "15"));
    EXPECT_THAT(standings[4], ElementsAre("5", "5", "Grant - Hughes", "24", "15", "9"));

    // The name's characters stayed text: the browser made no element of "<Jr>".
    EXPECT_THAT(dom, Not(HasSubstr("<jr>")));

    const auto round2 = rowsAfter(dom, "id=\"round-2\"");
    ASSERT_EQ(round2.size(), 3u);
    EXPECT_THAT(round2[0],
                ElementsAre("1", "1 Ainsworth - Bell", "0", "15", "3 Carver - Dunn", "0", "15"));
    EXPECT_THAT(round2[1], ElementsAre("2", std::string("2 ") + MarkupName, "12", "21",
                                       "5 Grant - Hughes", "-12", "9"));
    EXPECT_THAT(round2[2], ElementsAre("3", "4 Ellis - Foster", "", "15 bye", "bye", "", ""));
    EXPECT_THAT(dom, HasSubstr("<span class=\"board\">Board 4</span><span class=\"datum\">620"));
}

namespace {

// Six pairs over ten scored rounds, so the standings have ten round columns, with names of 35
// and of 66 characters, accents, an ampersand and a less-than sign among them.
std::unique_ptr<EventModel> longNamesEvent() {
    auto model = smallEvent(6, 10, 1, 10);
    model->PairList[1].Name = "Amélie Dubois & François Lefèvre-Ng";
    model->PairList[2].Name = "Bartholomew Fitzgerald-Ashworth <Sr> & Maximiliana Ödegaard-Brontë";
    model->PairList[5].Name = "Zoë Kovač-Łukasiewicz & Renée Ångström";
    for (int r = 1; r <= 10; ++r) {
        seat(*model, r, {{1, 2}, {3, 4}, {5, 6}});
        for (int t = 1; t <= 3; ++t) {
            scoreTable(model->RoundList[r], t, {r + t, 10 + t, 20 - t});
        }
        model->RoundList[r].ScoresDone = true;
        model->RoundList[r].DatumsDone = true;
        model->CurrentRound = r;
        PostRoundResults(*model, r);
    }
    return model;
}

// Writes the left and right edges of each standings row's place, names and total cells, and
// the width of the screen the page is drawn on, into the top document, which --dump-dom prints.
constexpr std::string_view BoxScript =
    "<script>const rows=[];"
    "for(const row of document.querySelectorAll('table.standings tbody tr')){"
    "const box=c=>{const r=row.cells[c].getBoundingClientRect();"
    "return Math.round(r.left)+' '+Math.round(r.right)};"
    "rows.push([box(0),box(2),box(3)].join(' '))}"
    "const outer=window.parent.document.documentElement;"
    "outer.setAttribute('data-boxes',rows.join(';'));"
    "outer.setAttribute('data-width',document.documentElement.clientWidth)</script>";

// Chromium's window is never narrower than 500 pixels, so the page is drawn in a frame of the
// phone's size instead; a frame written inline shares the page's origin, so its script can
// reach the top document.
std::string framed(std::string page, int width, int height) {
    page.insert(page.rfind("</body>"), BoxScript);
    std::string escapedPage;
    for (const char c : page) {
        escapedPage += c == '&'   ? std::string("&amp;")
                       : c == '"' ? std::string("&quot;")
                                  : std::string(1, c);
    }
    return "<!DOCTYPE html><html><body style=\"margin:0\"><iframe style=\"border:0;width:" +
           std::to_string(width) + "px;height:" + std::to_string(height) + "px\" srcdoc=\"" +
           escapedPage + "\"></iframe></body></html>";
}

std::string attributeOf(const std::string& dom, const std::string& name) {
    const std::string key = name + "=\"";
    const std::size_t at = dom.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = at + key.size();
    return dom.substr(start, dom.find('"', start) - start);
}

// Each row's edges: place left and right, names left and right, total left and right.
std::vector<std::vector<int>> boxesOf(const std::string& dom) {
    std::vector<std::vector<int>> rows;
    std::istringstream all(attributeOf(dom, "data-boxes"));
    for (std::string row; std::getline(all, row, ';');) {
        std::istringstream numbers(row);
        std::vector<int>& edges = rows.emplace_back();
        for (int edge = 0; numbers >> edge;) {
            edges.push_back(edge);
        }
    }
    return rows;
}

} // namespace

// On a phone the names wrap: every row's place, names and total stay on the screen, side by
// side, and only the round columns after the total may scroll out of sight.
TEST_F(BrowserTest, StandingsKeepPlaceNamesAndTotalOnScreenAtAnyWidth) {
    const auto model = longNamesEvent();
    for (const std::string& page : {publish::standingsPage(*model, publish::html::Links::Site),
                                    publish::standingsPage(*model, publish::html::Links::Live)}) {
        for (const auto& [screen, height] : {std::pair{390, 844}, std::pair{1280, 900}}) {
            const std::string size = std::to_string(screen);
            const std::string dom = domOf(framed(page, screen, height), "1400,1000");
            const int width = std::atoi(attributeOf(dom, "data-width").c_str());
            ASSERT_GT(width, 300) << size << ": Chromium ran no script";
            EXPECT_LE(width, screen);
            const auto rows = boxesOf(dom);
            ASSERT_EQ(rows.size(), 6u) << size;
            for (const std::vector<int>& row : rows) {
                ASSERT_EQ(row.size(), 6u);
                const int placeLeft = row[0];
                const int namesLeft = row[2];
                const int namesRight = row[3];
                const int totalLeft = row[4];
                const int totalRight = row[5];
                EXPECT_GE(placeLeft, 0) << size;
                EXPECT_LT(placeLeft, namesLeft) << size;
                EXPECT_LE(namesRight, totalLeft) << size;
                EXPECT_LE(totalRight, width) << size;
            }
        }
    }
}

// The folded reasons are part of the table as the browser builds it, the name in them text.
TEST_F(BrowserTest, ARoundPageHoldsEachTablesReasonsFoldedUnderIt) {
    const std::string dom = domOf(
        publish::roundPage(*clubEventWithReasons(), 3, publish::html::Links::Site), "390,844");
    ASSERT_THAT(dom, HasSubstr("</html>")) << "Chromium printed no document";
    const auto draw = rowsAfter(dom, "<table class=\"draw\">");
    ASSERT_EQ(draw.size(), 6u);
    EXPECT_THAT(draw[3], ElementsAre(std::string("Why?Table 2: ") + MarkupName +
                                     " (2=, 33 VPs) play Carver - Dunn (4th, 25 VPs)."));
    EXPECT_THAT(elements(dom, "<summary", "</summary>"), ElementsAre("Why?", "Why?", "Why?"));
    EXPECT_THAT(dom, Not(HasSubstr("<jr>")));
}

namespace {

// Writes, into the top document, how many of the matches' cells a phone shows cut short (their
// text wider than the cell) and how many reach past the screen's right edge.
constexpr std::string_view MatchesScript =
    "<script>let cut=0,past=0;const width=document.documentElement.clientWidth;"
    "for(const cell of document.querySelectorAll('table.matches tbody td')){"
    "if(cell.scrollWidth>cell.clientWidth+1)cut++;"
    "if(cell.getBoundingClientRect().right>width+1)past++}"
    "const outer=window.parent.document.documentElement;"
    "outer.setAttribute('data-cut',cut);outer.setAttribute('data-past',past)</script>";

} // namespace

// On a phone every figure of the matches shows whole: the bye's VPs in whole numbers, and on the
// continuous scale two decimals and an adjusted pair's, the bye's word in English and in German.
TEST_F(BrowserTest, MatchesShowTheirVPsWholeOnAPhone) {
    publish::ResultWords german;
    german.nobody = "spielfrei";
    for (const auto& event : {clubEvent(), ruledEvent()}) {
        for (const publish::ResultWords& words : {publish::ResultWords{}, german}) {
            std::string page = publish::roundPage(*event, 2, publish::html::Links::Site, words);
            page.insert(page.rfind("</body>"), MatchesScript);
            const std::string dom = domOf(framed(page, 390, 844), "1400,1000");
            ASSERT_FALSE(attributeOf(dom, "data-cut").empty()) << "Chromium ran no script";
            EXPECT_EQ(attributeOf(dom, "data-cut"), "0")
                << event->EventNameStr << ", " << words.nobody;
            EXPECT_EQ(attributeOf(dom, "data-past"), "0")
                << event->EventNameStr << ", " << words.nobody;
        }
    }
}
