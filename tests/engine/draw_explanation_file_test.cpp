// The draw's explanation kept with its round in the event file: back whole after a save and a
// load, absent from files of events without one, and refused on its line when damaged.

#include "engine/Draw.h"
#include "engine/DrawExplanationText.h"
#include "engine/EventFile.h"
#include "engine/EventFileExtension.h"
#include "engine/Random.h"

#include "EventFileTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace quorvane;
using namespace quorvane::testing_support;

namespace {

// The known event with round 5 drawn by the search on the standings after round 4, and round 2's
// draw explained by hand-written reasons of each kind, its third table since changed by hand.
std::unique_ptr<EventModel> explainedEvent() {
    auto model = std::make_unique<EventModel>();
    buildKnownEvent(*model);
    model->DrawBasisRound = 4;
    Random random(7);
    DrawExplanation drawn;
    EXPECT_TRUE(MakeDraw(
        *model, random, [](const std::string&) {}, &drawn));
    model->RoundList[5].Explanation = drawn;
    DrawExplanation second{2, 1, {}, {}};
    for (int p = 1; p <= 24; ++p) {
        second.order.push_back(p);
    }
    for (int t = 1; t <= 12; ++t) {
        second.tables.push_back({2 * t - 1, 2 * t, {}, t == 3});
    }
    second.tables[0].passedOver = {{3, PassReason::Met, 1, {}},
                                   {4, PassReason::NoCompleteDraw, 0, {23, 24}},
                                   {5, PassReason::NoCompleteDraw, 0, {}}};
    model->RoundList[2].Explanation = second;
    return model;
}

std::size_t lineOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

} // namespace

TEST(ExplanationFileTest, ComesBackWholeAfterTheOtherEntries) {
    const auto model = explainedEvent();
    const std::string text = eventFileText(*model);
    const auto lines = linesOf(text);
    EXPECT_EQ(lines[2], "needs-a-newer-Quorvane 2");
    const std::size_t second = lineOf(lines, "draw 2 1 24 12");
    ASSERT_LT(second, lines.size());
    EXPECT_EQ(lines[second + 2], "1 2 3m1 4b23,24 5b");
    EXPECT_EQ(lines[second + 4], "*5 6");
    const std::size_t fifth = lineOf(lines, "draw 5 4 24 12");
    EXPECT_EQ(fifth, second + 14);
    EXPECT_EQ(lines[fifth + 14], "[end]");

    auto read = std::make_unique<EventModel>();
    buildKnownEvent(*read);
    read->DrawBasisRound = 4; // a setting no file holds
    readEvent(text, *read);
    read->SortedPairs = model->SortedPairs; // the draw's work area, which no file holds either
    read->Taken = model->Taken;
    read->Assignments = model->Assignments;
    EXPECT_TRUE(sameModel(*model, *read));
    EXPECT_EQ(eventFileText(*read), text);
}

// An event with no explanation to keep saves its file as before: the known event byte for byte,
// and with rulings at version 1, which the program that knew no explanations still reads. One
// left by a larger setup, naming pairs the event no longer has, is not kept either.
TEST(ExplanationFileTest, AnEventWithoutOneSavesTheFileAsBefore) {
    auto plain = std::make_unique<EventModel>();
    buildKnownEvent(*plain);
    plain->RoundList[3].Explanation = DrawExplanation{3, 2, {1, 2, 25, 26}, {{25, 26, {}, false}}};
    EXPECT_EQ(eventFileText(*plain), knownEventFile());
    EXPECT_FALSE(NeedsExtension(*plain));

    auto model = explainedEvent();
    model->RoundList[2].Explanation.reset();
    model->RoundList[5].Explanation.reset();
    model->Scale = VPScale::WBF20Discrete;
    EXPECT_EQ(linesOf(eventFileText(*model))[2], "needs-a-newer-Quorvane 1");
}

// The largest field's draw order is one line of some five thousand characters, and its hardest
// tables pass over hundreds of pairs each.
TEST(ExplanationFileTest, TheLargestFieldsExplanationComesBackWhole) {
    auto model = std::make_unique<EventModel>();
    model->NPairs = MaxPairs;
    model->NTables = MaxPairs / 2;
    model->NRoundsToPlay = 2;
    model->NBdsPerRound = 1;
    model->MaxBoardNo = 1;
    model->CurrentRound = 2;
    for (int p = 0; p <= MaxPairs; ++p) {
        InitPair(model->PairList[p], p);
    }
    for (int r = 0; r <= 2; ++r) {
        InitRound(*model, model->RoundList[r], r);
    }
    DrawExplanation largest{2, 1, {}, {}};
    for (int p = MaxPairs; p >= 1; --p) {
        largest.order.push_back(p);
    }
    for (int t = 1; t <= MaxPairs / 2; ++t) {
        TableExplanation table{t, MaxPairs + 1 - t, {}, false};
        for (int passed = t + 1; t <= 3 && passed <= MaxPairs - t; ++passed) {
            table.passedOver.push_back(
                {passed, PassReason::NoCompleteDraw, 0, {MaxPairs - 1, MaxPairs}});
        }
        largest.tables.push_back(std::move(table));
    }
    model->RoundList[2].Explanation = largest;
    const std::string text = eventFileText(*model);
    auto read = std::make_unique<EventModel>();
    readEvent(text, *read);
    EXPECT_EQ(read->RoundList[2].Explanation, largest);
}

struct DamagedExplanation {
    const char* name;
    int fromStart; // the damaged line, counted from round 2's first line
    std::string replacement;
    int fromStartOfFault; // the line named, counted the same way
    const char* problem;
};
void PrintTo(const DamagedExplanation& c, std::ostream* out) {
    *out << c.name;
}

class DamagedExplanationTest : public testing::TestWithParam<DamagedExplanation> {};

TEST_P(DamagedExplanationTest, IsRefusedOnItsLineAndChangesNothing) {
    const DamagedExplanation& c = GetParam();
    auto lines = linesOf(eventFileText(*explainedEvent()));
    const std::size_t start = lineOf(lines, "draw 2 1 24 12");
    ASSERT_LT(start, lines.size());
    lines[start + static_cast<std::size_t>(c.fromStart)] = c.replacement;
    auto model = std::make_unique<EventModel>();
    buildKnownEvent(*model);
    auto before = std::make_unique<EventModel>();
    buildKnownEvent(*before);
    try {
        readEvent(textOf(lines), *model);
        ADD_FAILURE() << "read";
    } catch (const EventFileError& error) {
        EXPECT_EQ(error.line(), static_cast<int>(start) + 1 + c.fromStartOfFault);
        EXPECT_EQ(error.problem(), c.problem);
    }
    EXPECT_TRUE(sameModel(*model, *before));
}

INSTANTIATE_TEST_SUITE_P(
    Explanations, DamagedExplanationTest,
    testing::Values(
        DamagedExplanation{"NoTableCount", 0, "draw 2 1 24", 0,
                           "\" \" is missing after the number of pairs"},
        DamagedExplanation{"BadPassedOver", 2, "1 2 3x1", 2,
                           "a pair passed over has neither \"m\" nor \"b\" after it"},
        DamagedExplanation{"PairTwiceInOrder", 1,
                           "1 1 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24", 1,
                           "pair 1 stands twice in the draw order"},
        DamagedExplanation{"PairBeyond", 4, "5 25", 0,
                           "the draw's reasons name pair 25, beyond the 24 pairs of the event"},
        DamagedExplanation{"RoundBeyond", 0, "draw 9 1 24 12", 0, "the round is 9, outside 1 to 8"},
        DamagedExplanation{"TooManyTables", 0, "draw 2 1 24 13", 14,
                           "the first pair of a table is not a number"},
        DamagedExplanation{"GivenTwice", 0, "draw 5 4 24 12", 14,
                           "the draw's reasons of a round are given twice"}));
