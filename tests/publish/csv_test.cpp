#include "publish/Csv.h"

#include <gtest/gtest.h>

using quorvane::publish::csvText;

TEST(Csv, QuotesExactlyTheFieldsThatNeedIt) {
    struct Case {
        std::string field;
        std::string written;
    };
    const std::vector<Case> cases{
        {"Pair 7", "Pair 7"},
        {"-1430", "-1430"},
        {"", ""},
        {"Smith, Jones", "\"Smith, Jones\""},
        {"The \"Aces\"", "\"The \"\"Aces\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {" padded ", " padded "},
        {"Čech & Dvořák <Jr>", "Čech & Dvořák <Jr>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(csvText({{c.field}}), (c.written.empty() ? "\"\"" : c.written) + "\r\n")
            << c.field;
        EXPECT_EQ(csvText({{"a", c.field}}), "a," + c.written + "\r\n") << c.field;
    }
}

TEST(Csv, EndsEveryRecordWithCrLfAndKeepsEmptyCells) {
    EXPECT_EQ(csvText({{"Pair:", "Total", "Rd 1"}, {"Ainsworth - Bell", "18", ""}, {"", "", ""}}),
              "Pair:,Total,Rd 1\r\nAinsworth - Bell,18,\r\n,,\r\n");
}

TEST(Csv, NoRowsIsAnEmptyFile) {
    EXPECT_EQ(csvText({}), "");
}
