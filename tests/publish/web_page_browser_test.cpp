// The event's web page as a real browser builds it: headless Chromium reads the file and prints
// the document it made of it.

#include "publish/EventWebPage.h"

#include "support/ClubEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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

    // The document Chromium built from the page, as it serializes it.
    std::string domOf(const std::string& page) {
        const fs::path file = m_dir / "event.html";
        std::ofstream(file, std::ios::binary) << page;
        // Chromium refuses its sandbox to root; as anyone else it keeps it.
        const std::string command =
            std::string("timeout 120 chromium --headless ") +
            (::geteuid() == 0 ? "--no-sandbox " : "") +
            "--disable-gpu --disable-quic --no-first-run --disable-background-networking "
            "--disable-component-update --disable-sync --user-data-dir=" +
            (m_dir / "profile").string() + " --dump-dom file://" + file.string() + " 2>/dev/null";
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
