#include "engine/EventFile.h"
#include "engine/EventFileExtension.h"
#include "engine/PairRulings.h"
#include "engine/ScoreCells.h"

#include "EventFileTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace quorvane;
using namespace quorvane::testing_support;

namespace {

constexpr const char* Reason = "Retard répété — arrivée tardive & <téléphone>";

// The known event scored on the continuous scale, with rulings in rounds 2 and 4, an adjustment
// of a pair with a reason in accents and markup characters, and a withdrawal.
std::unique_ptr<EventModel> ruledEvent() {
    auto model = std::make_unique<EventModel>();
    buildKnownEvent(*model);
    model->Scale = VPScale::WBF20Continuous;
    model->RoundList[1].NSVPs[1] = VP::fromHundredths(1028);
    model->RoundList[1].EWVPs[1] = VP::fromHundredths(972);
    model->PairList[1].RoundVPs[1] = VP::fromHundredths(1028);
    EnterCell(model->RoundList[2], 3, 5, "a+/A-");
    EnterCell(model->RoundList[2], 1, 8, "NP");
    EnterCell(model->RoundList[4], 12, 1, "420/-100");
    SetAdjustment(model->PairList[7], 3, VP::fromHundredths(-150), Reason);
    SetAdjustment(model->PairList[24], 1, 12, "");
    WithdrawPair(model->PairList[9], 4);
    return model;
}

// The known event's file is 1284 lines; the mark adds one before the counts.
constexpr std::size_t FixedLines = 1285;

} // namespace

TEST(ExtensionTest, AnEventWithRulingsComesBackWhole) {
    const auto model = ruledEvent();
    const std::string text = eventFileText(*model);
    auto read = std::make_unique<EventModel>();
    buildKnownEvent(*read); // for the settings that no file holds
    readEvent(text, *read);
    EXPECT_TRUE(sameModel(*model, *read));
    EXPECT_EQ(eventFileText(*read), text);
    EXPECT_EQ(CellText(read->RoundList[2], 3, 5), "a+/A-");
    EXPECT_EQ(AdjustmentIn(read->PairList[7], 3)->Reason, Reason);
}

// Worked out by hand: line 3 announces the section, every VP counts hundredths, and the section
// follows the last round, entries in the order of rounds and then pairs, texts written as the
// file's other texts are (here in Windows-1252).
TEST(ExtensionTest, IsAnnouncedOnLineThreeAndFollowsTheLastRound) {
    const auto lines = linesOf(eventFileText(*ruledEvent()));
    ASSERT_EQ(lines.size(), FixedLines + 9);
    EXPECT_EQ(lines[2], "needs-a-newer-Quorvane 1");
    EXPECT_EQ(lines[3], " 12 24 8 8 5");
    EXPECT_EQ(lines[7], "      4.000 2 -12 1028"); // pair 1 in round 1
    EXPECT_EQ(lines[8], "      5.500 2 -1 700");   // pair 1 in round 2: 7 VPs
    const std::vector<std::string> section(lines.begin() + FixedLines, lines.end());
    const std::vector<std::string> expected{"[extension]",
                                            "scale WBF-20-continuous",
                                            "ruling 2 1 8 NP",
                                            "ruling 2 3 5 a+/A-",
                                            "ruling 4 12 1 420/-100",
                                            "adjustment 3 7 -1.50 Retard r\xE9p\xE9t\xE9 \x97 "
                                            "arriv\xE9"
                                            "e tardive & <t\xE9l\xE9phone>",
                                            "withdrawn 9 4",
                                            "adjustment 1 24 12.00 ",
                                            "[end]"};
    EXPECT_EQ(section, expected);
}

// A plain event's file has no mark and no section, byte for byte as before; reading one into an
// event that had rulings leaves none of them behind.
TEST(ExtensionTest, AFileWithoutTheSectionHoldsAnEventWithoutRulings) {
    auto plain = std::make_unique<EventModel>();
    buildKnownEvent(*plain);
    EXPECT_EQ(eventFileText(*plain), knownEventFile());
    auto model = ruledEvent();
    readEvent(knownEventFile(), *model);
    EXPECT_TRUE(sameModel(*model, *plain));
    EXPECT_EQ(model->Scale, VPScale::TwentyFive);
}

struct DamageCase {
    const char* name;
    int line; // 1 for the first line of the file; 0 for a fault on no line
    std::string replacement;
    const char* problem;
};
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedExtensionTest : public testing::TestWithParam<DamageCase> {};

constexpr int Section = static_cast<int>(FixedLines) + 1; // its first line, [extension]

TEST_P(DamagedExtensionTest, IsRefusedOnItsLineAndChangesNothing) {
    const DamageCase& c = GetParam();
    auto lines = linesOf(eventFileText(*ruledEvent()));
    if (c.line > 0) {
        lines[static_cast<std::size_t>(c.line - 1)] = c.replacement;
    } else {
        lines.pop_back();
    }
    auto model = std::make_unique<EventModel>();
    buildKnownEvent(*model);
    auto before = std::make_unique<EventModel>();
    buildKnownEvent(*before);
    try {
        readEvent(textOf(lines), *model);
        ADD_FAILURE() << "read";
    } catch (const EventFileError& error) {
        EXPECT_EQ(error.line(), c.line);
        EXPECT_EQ(error.problem(), c.problem);
    }
    EXPECT_TRUE(sameModel(*model, *before));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DamagedExtensionTest,
    testing::Values(
        DamageCase{"LaterVersion", 3, "needs-a-newer-Quorvane 3",
                   "the extension section is of version 3, but this program reads versions 1 to "
                   "2"},
        DamageCase{"VersionZero", 3, "needs-a-newer-Quorvane 0",
                   "the extension section is of version 0, but this program reads versions 1 to "
                   "2"},
        DamageCase{"NoStart", Section, "[extensions]",
                   "the extension section announced on line 3 does not start here with "
                   "[extension]"},
        DamageCase{"UnknownEntry", Section + 2, "draw-note 1 seeded by rating",
                   "the extension section holds the unknown entry \"draw-note\""},
        DamageCase{"UnknownScale", Section + 1, "scale WBF-25",
                   "the VP scale \"WBF-25\" is not known"},
        DamageCase{"ScaleTwice", Section + 2, "scale 25-VP", "the VP scale is given twice"},
        DamageCase{"RoundBeyond", Section + 2, "ruling 9 1 1 NP", "the round is 9, outside 1 to 8"},
        DamageCase{"TableBeyond", Section + 2, "ruling 2 13 1 NP",
                   "the table is 13, outside 1 to 12"},
        DamageCase{"BoardBeyond", Section + 2, "ruling 2 1 9 NP", "the board is 9, outside 1 to 8"},
        DamageCase{"NoBoard", Section + 2, "ruling 2 1",
                   "the extension section gives \"\" where the board belongs"},
        DamageCase{"NotARuling", Section + 2, "ruling 2 1 8 A++", "\"A++\" is not a ruling"},
        DamageCase{"AScore", Section + 2, "ruling 2 1 8 420", "\"420\" is not a ruling"},
        DamageCase{"RulingTwice", Section + 3, "ruling 2 1 8 A",
                   "the ruling of a board is given twice"},
        DamageCase{
            "ThreeDecimals", Section + 5, "adjustment 3 7 -1.505 slow play",
            "the adjustment \"-1.505\" is not a number of VPs from -100 to 100 other than 0"},
        DamageCase{"ZeroAdjustment", Section + 5, "adjustment 3 7 0 slow play",
                   "the adjustment \"0\" is not a number of VPs from -100 to 100 other than 0"},
        DamageCase{
            "LargeAdjustment", Section + 5, "adjustment 3 7 100.01 slow play",
            "the adjustment \"100.01\" is not a number of VPs from -100 to 100 other than 0"},
        DamageCase{"PairBeyond", Section + 6, "withdrawn 25 4", "the pair is 25, outside 1 to 24"},
        DamageCase{"AdjustmentTwice", Section + 7, "adjustment 3 7 1 late entry",
                   "a pair's adjustment in a round is given twice"},
        DamageCase{"EndsEarly", 0, "",
                   "it ends at line 1293, before the end of its extension section"}));

// A section with no mark on line 3, as a tool that dropped the mark would leave, is refused
// rather than read as an event without its rulings.
TEST(ExtensionTest, ASectionThatLineThreeDoesNotAnnounceIsRefused) {
    auto lines = linesOf(eventFileText(*ruledEvent()));
    lines.erase(lines.begin() + 2);
    auto model = std::make_unique<EventModel>();
    try {
        readEvent(textOf(lines), *model);
        ADD_FAILURE() << "read";
    } catch (const EventFileError& error) {
        EXPECT_EQ(error.line(), Section - 1);
        EXPECT_EQ(error.problem(),
                  "the file has an extension section that line 3 does not announce");
    }
}

TEST(NeedsExtensionTest, OnlyAnEventUsingRulingsWithinItsCountsHasTheSection) {
    auto model = std::make_unique<EventModel>();
    buildKnownEvent(*model);
    EXPECT_FALSE(NeedsExtension(*model));
    const auto needs = [&](auto change, auto undo) {
        change();
        const bool needed = NeedsExtension(*model);
        undo();
        return needed && !NeedsExtension(*model);
    };
    EXPECT_TRUE(needs([&] { model->Scale = VPScale::WBF20Discrete; },
                      [&] { model->Scale = VPScale::TwentyFive; }));
    EXPECT_TRUE(needs([&] { EnterCell(model->RoundList[8], 12, 8, "NP"); },
                      [&] { EnterCell(model->RoundList[8], 12, 8, ""); }));
    EXPECT_TRUE(needs([&] { SetAdjustment(model->PairList[24], 8, 1, "late entry"); },
                      [&] { SetAdjustment(model->PairList[24], 8, 0, ""); }));
    EXPECT_TRUE(needs([&] { WithdrawPair(model->PairList[2], 8); },
                      [&] { ReturnToField(model->PairList[2]); }));
    EXPECT_TRUE(needs([&] { model->RoundList[8].EWVPs[12] = VP::fromHundredths(1525); },
                      [&] { model->RoundList[8].EWVPs[12] = 0; }));
    EXPECT_TRUE(needs([&] { model->PairList[24].RoundVPs[8] = VP::fromHundredths(1); },
                      [&] { model->PairList[24].RoundVPs[8] = 0; }));
}

// Made smaller after rulings were typed, the event keeps them for when it grows again, but its
// file holds only those within its rounds, tables and boards, and so loads.
TEST(NeedsExtensionTest, AnEventMadeSmallerSavesAFileThatLoads) {
    auto model = ruledEvent();
    EnterCell(model->RoundList[2], 12, 8, "A-");
    SetAdjustment(model->PairList[7], 8, 2, "late entry");
    WithdrawPair(model->PairList[9], 7);
    model->NBdsPerRound = 7;
    model->NRoundsToPlay = 6;
    auto read = std::make_unique<EventModel>();
    buildKnownEvent(*read);
    readEvent(eventFileText(*model), *read);
    EXPECT_EQ(CellText(read->RoundList[2], 3, 5), "a+/A-");
    EXPECT_EQ(RulingAt(read->RoundList[2].Rulings, 1, 8), nullptr);
    EXPECT_EQ(RulingAt(read->RoundList[2].Rulings, 12, 8), nullptr);
    EXPECT_EQ(AdjustmentIn(read->PairList[7], 8), nullptr);
    EXPECT_NE(AdjustmentIn(read->PairList[7], 3), nullptr);
    EXPECT_FALSE(IsWithdrawn(read->PairList[9]));
    EXPECT_NE(RulingAt(model->RoundList[2].Rulings, 12, 8), nullptr);

    // Without any ruling left within it, the event is saved without the section.
    model = ruledEvent();
    model->Scale = VPScale::TwentyFive;
    model->RoundList[1].NSVPs[1] = model->RoundList[1].EWVPs[1] = 10;
    model->PairList[1].RoundVPs[1] = 10;
    model->PairList[7].Adjustments.clear();
    model->PairList[24].Adjustments.clear();
    ReturnToField(model->PairList[9]);
    model->NRoundsToPlay = 1;
    EXPECT_FALSE(NeedsExtension(*model));
    EXPECT_EQ(eventFileText(*model).find("needs-a-newer"), std::string::npos);
}
