#include "publish/ResultsDocument.h"

#include "support/ClubEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::publish;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

std::vector<std::string> headingsOf(const SheetTable& table) {
    std::vector<std::string> headings;
    for (const SheetColumn& column : table.columns) {
        headings.push_back(column.heading);
    }
    return headings;
}

} // namespace

// The sheets of the ruled evening: every VP with two decimals, the adjustments in a column of
// their own before the totals that include them, the withdrawn pair named so, and the bye's VPs.
TEST(ResultsDocument, ShowsTheScaleTheAdjustmentsAndTheWithdrawnPair) {
    const ResultsDocument document = resultsDocument(*ruledEvent(), {});
    ASSERT_GE(document.sections.size(), 3u);
    const SheetTable& standings = document.sections[0].tables.at(0);
    EXPECT_THAT(headingsOf(standings),
                ElementsAre("Place", "Pair", "Names", "Rd 1", "Rd 2", "Adj.", "Total"));
    ASSERT_EQ(standings.rows.size(), 5u);
    EXPECT_THAT(standings.rows[0],
                ElementsAre("1", "4", "Ellis - Foster", "9.72", "12.00", "0.00", "21.72"));
    EXPECT_THAT(standings.rows[3],
                ElementsAre("4", "5", "Grant - Hughes", "12.00", "8.22", "-1.50", "20.22"));
    EXPECT_THAT(standings.rows[4], ElementsAre("5", "1", "Ainsworth - Bell (withdrawn)", "10.00",
                                               "10.00", "0.00", "20.00"));
    const SheetTable& round2 = document.sections[2].tables.at(0);
    EXPECT_THAT(round2.rows, Contains(ElementsAre("2", std::string("2 ") + LongName, "12", "10.28",
                                                  "5 Grant - Hughes", "-12", "8.22")));
    EXPECT_THAT(round2.rows,
                Contains(ElementsAre("3", "4 Ellis - Foster", "", "12.00 bye", "bye", "", "")));
}

// Without adjustments the standings have no column for them, and whole VPs stay whole.
TEST(ResultsDocument, AnEventWithoutAdjustmentsHasNoAdjustmentsColumn) {
    const ResultsDocument document = resultsDocument(*clubEvent(), {});
    const SheetTable& standings = document.sections.at(0).tables.at(0);
    EXPECT_THAT(headingsOf(standings), Not(Contains("Adj.")));
    EXPECT_THAT(standings.rows.at(0), ElementsAre("1", "4", "Ellis - Foster", "20", "15", "35"));
}
