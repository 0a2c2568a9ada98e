/*
 * Checks the CSV text at two levels. The Csv tests give csvText literal rows and compare the exact
 * characters for quoting, formula marks and line ends. The EventCsv tests export the sample club
 * event and split the text back into records with recordsOf, so they can compare cells without
 * repeating the punctuation. That splitter knows nothing of quotes and relies on the event's
 * fields holding no comma or quote.
 */
#include "engine/PairRulings.h"
#include "engine/Scoring.h"
#include "publish/Csv.h"

#include "support/ClubEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

using namespace quorvane;
using namespace quorvane::publish;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(Csv, QuotesExactlyTheFieldsThatNeedIt) {
    // The written form is the one expected beside other fields; an empty field standing alone
    // differs and is handled in the loop.
    struct Case {
        std::string field;
        std::string written;
    };
    // A comma, a quote or either line-end character brings quotes, and quotes inside are doubled;
    // spaces and accented letters do not. The apostrophe against formulas goes on before the
    // quoting, so -Jones, Kay becomes '-Jones, Kay and then gets its quotes around both. A leading
    // sign is left alone only if the whole field is a number: "-.5" and "12." pass, "-" and "-1-2"
    // do not.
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
        // A spreadsheet runs a text that begins so as a formula; numbers stay numbers.
        {"=1+1", "'=1+1"},
        {"+Smith", "'+Smith"},
        {"@home", "'@home"},
        {"-Jones, Kay", "\"'-Jones, Kay\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"-", "'-"},
        {"+12", "+12"},
        {"-0.5", "-0.5"},
        {"12.", "12."},
        {"-.5", "-.5"},
        {"-1-2", "'-1-2"},
        {"Smith = Jones", "Smith = Jones"},
    };
    for (const Case& c : cases) {
        // A record of one empty field would otherwise be a blank line, which a reader may skip, so
        // it is written as a pair of quotes. After another field the comma already shows the cell,
        // and the line below expects it bare.
        EXPECT_EQ(csvText({{c.field}}), (c.written.empty() ? "\"\"" : c.written) + "\r\n")
            << c.field;
        EXPECT_EQ(csvText({{"a", c.field}}), "a," + c.written + "\r\n") << c.field;
    }
}

// Three empty cells are written as two commas: the separators alone keep the number of columns, so
// trailing empties must not be trimmed.
TEST(Csv, EndsEveryRecordWithCrLfAndKeepsEmptyCells) {
    EXPECT_EQ(csvText({{"Pair:", "Total", "Rd 1"}, {"Ainsworth - Bell", "18", ""}, {"", "", ""}}),
              "Pair:,Total,Rd 1\r\nAinsworth - Bell,18,\r\n,,\r\n");
}

// Not even a line end is written, since CR LF belongs to a record and there is none.
TEST(Csv, NoRowsIsAnEmptyFile) {
    EXPECT_EQ(csvText({}), "");
}

namespace {

using Records = std::vector<std::vector<std::string>>;

// The records of CSV text as written here: no field in these tests holds a comma or quote.
Records recordsOf(const std::string& text) {
    Records records;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // getline splits at the LF and leaves the CR on the line, so a missing CR shows here. The
        // test for an empty line comes first because back() needs a character.
        EXPECT_FALSE(line.empty() || line.back() != '\r') << line;
        line.pop_back();
        std::vector<std::string> fields;
        std::istringstream cells(line);
        std::string field;
        while (std::getline(cells, field, ',')) {
            fields.push_back(field);
        }
        // getline gives no field after a last comma: "3,," yields "3" and one empty field. Adding
        // the last one by hand keeps the record at three cells.
        if (!line.empty() && line.back() == ',') {
            fields.emplace_back();
        }
        records.push_back(fields);
    }
    return records;
}

} // namespace

// The club's pair 4 sat out round 2 against the bye; round 3 is drawn, pair 5 against the bye.
TEST(EventCsv, EachTableHasOneHeaderRowAndOneRowPerRecord) {
    const auto model = clubEvent();
    const Records standings = recordsOf(standingsCsv(*model, 2));
    // One header and five pairs. A shared place carries an equals sign, so places are compared as
    // text.
    ASSERT_EQ(standings.size(), 6u);
    EXPECT_THAT(standings[0], ElementsAre("Place", "Pair", "Names", "Rd 1", "Rd 2", "Total"));
    EXPECT_THAT(standings[1], ElementsAre("1", "4", "Ellis - Foster", "20", "15", "35"));
    EXPECT_THAT(standings[2], ElementsAre("2=", "1", "Ainsworth - Bell", "18", "15", "33"));
    EXPECT_THAT(standings[5], ElementsAre("5", "5", "Grant - Hughes", "15", "9", "24"));

    // The VPs of a match mirror each other: 12 IMPs give 21 and -12 give 9, together 30. Pair 4
    // had the bye, so its board and IMP cells are blank while its 15 VPs still show.
    const Records imps = recordsOf(impResultsCsv(*model, 2));
    ASSERT_EQ(imps.size(), 6u);
    EXPECT_THAT(imps[0], ElementsAre("Pair", "Names", "Board 3", "Board 4", "Total IMPs", "VPs"));
    EXPECT_THAT(imps[2], ElementsAre("2", MarkupName, "12", "0", "12", "21"));
    EXPECT_THAT(imps[4], ElementsAre("4", "Ellis - Foster", "", "", "", "15"));
    EXPECT_THAT(imps[5], ElementsAre("5", "Grant - Hughes", "-12", "0", "-12", "9"));

    // A second event takes the typed scores, so the draw and names below are still read from an
    // unchanged one.
    auto scored = clubEvent();
    // The first index is the table and the second counts the boards within the round, so board
    // index 1 of round 2 comes out under "Board 3".
    scored->RoundList[2].RawScore[1][1] = -1430;
    scored->RoundList[2].RawScore[3][1] = 420; // typed at the bye's table: played by nobody
    const Records raw = recordsOf(rawScoresCsv(*scored, 2));
    ASSERT_EQ(raw.size(), 4u);
    EXPECT_THAT(raw[0], ElementsAre("Table", "NS Pair", "EW Pair", "Board 3", "Board 4"));
    EXPECT_THAT(raw[1], ElementsAre("1", "1", "3", "-1430", ""));
    EXPECT_THAT(raw[3], ElementsAre("3", "4", "bye", "", ""));

    // Round 3 has no results yet; its draw can be exported on its own.
    EXPECT_THAT(
        recordsOf(drawCsv(*model, 3)),
        ElementsAreArray(Records{
            {"Table", "NS Pair", "EW Pair"}, {"1", "4", "1"}, {"2", "2", "3"}, {"3", "5", "bye"}}));
    const Records names = recordsOf(namesCsv(*model));
    ASSERT_EQ(names.size(), 6u);
    EXPECT_THAT(names[0], ElementsAre("Pair", "Names"));
    EXPECT_THAT(names[3], ElementsAre("3", "Carver - Dunn"));
}

TEST(EventCsv, ARoundNotDrawnHasTablesWithoutPairs) {
    auto model = clubEvent();
    // Only the flag is cleared. The row for table 3, which otherwise names pair 5 and the bye,
    // stays with both pair cells blank.
    model->RoundList[3].DrawDone = false;
    EXPECT_THAT(recordsOf(drawCsv(*model, 3))[3], ElementsAre("3", "", ""));
}

// The club's standings after round 2 with pair 5 penalised 1.50 VPs in round 2 and pair 1
// withdrawn after it, on the continuous scale: every VP with two decimals, the adjustments in a
// column of their own before the totals, which include them.
TEST(EventCsv, StandingsShowTheScaleTheAdjustmentsAndTheWithdrawnPair) {
    auto model = clubEvent();
    model->Scale = VPScale::WBF20Continuous;
    SetAdjustment(model->PairList[5], 2, VP::fromHundredths(-150), "slow play");
    WithdrawPair(model->PairList[1], 2);
    // Comes after both rulings so that the places are worked out with them in force.
    PlaceScoredRounds(*model, 1);
    const Records standings = recordsOf(standingsCsv(*model, 2));
    ASSERT_EQ(standings.size(), 6u);
    EXPECT_THAT(standings[0],
                ElementsAre("Place", "Pair", "Names", "Rd 1", "Rd 2", "Adj.", "Total"));
    // The scale changes how the VPs are written and not their values: pair 4's 20 and 15 become
    // 20.00 and 15.00.
    EXPECT_THAT(standings[1],
                ElementsAre("1", "4", "Ellis - Foster", "20.00", "15.00", "0.00", "35.00"));
    EXPECT_THAT(standings[2], ElementsAre("2=", "1", "Ainsworth - Bell (withdrawn)", "18.00",
                                          "15.00", "0.00", "33.00"));
    // The round's cell already holds the adjustment: 9.00 - 1.50 = 7.50, and 15.00 + 7.50 = 22.50.
    // The Adj. column only shows the amount, so adding it to the total would count it twice.
    EXPECT_THAT(standings[5],
                ElementsAre("5", "5", "Grant - Hughes", "15.00", "7.50", "-1.50", "22.50"));
    // Standings after round 3, which it plays, name it plainly.
    EXPECT_EQ(recordsOf(standingsCsv(*model, 1))[2][2], "Ainsworth - Bell");
}
