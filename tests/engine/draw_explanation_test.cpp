// What the draw says of each table: the candidates passed over and why on fields worked by hand,
// the same draw with the explanation as without it on a whole simulated event, the words a player
// reads, the compact text kept with the round, and the tables a director changed by hand.

#include "engine/Draw.h"
#include "engine/DrawExplanationText.h"
#include "engine/DrawExplanationWords.h"
#include "engine/Scoring.h"

#include "support/DrawingEvent.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace quorvane;
using quorvane::test::ScriptedRandom;

namespace {

// One match already played. The two pairs are interchangeable, since ExplainedDraw writes the
// meeting into both records.
struct Meeting {
    int round;
    int a;
    int b;
};

// A refusal because the two pairs have met. The round kept is that of their latest meeting, and no
// pairs are named as left without an opponent.
PassedOver met(int pair, int round) {
    return {pair, PassReason::Met, round, {}};
}

// A refusal because seating the pair would spoil the rest of the draw. No meeting is involved, so
// the round is 0. Passing {} leaves two zeros in leftWithout, which the compact text writes as a
// bare "3b".
PassedOver noDraw(int pair, std::array<int, 2> leftWithout) {
    return {pair, PassReason::NoCompleteDraw, 0, leftWithout};
}

// An event ready to be drawn, together with the call that draws it and hands back the explanation.
// The model is a public member, so a test can name pairs, alter records or post the draw between
// the steps.
class ExplainedDraw {
public:
    // n pairs drawn for round current on the standings after round basis, places[i] being pair
    // i + 1's place there and vps[i] its VPs in that round.
    ExplainedDraw(int n, int current, int basis, const std::vector<double>& places,
                  const std::vector<int>& vps, const std::vector<Meeting>& meetings) {
        test::beginDrawing(*model, n, current, basis);
        for (std::size_t i = 0; i < places.size(); ++i) {
            model->PairList[static_cast<int>(i) + 1].Place[basis] = places[i];
        }
        for (std::size_t i = 0; i < vps.size(); ++i) {
            model->PairList[static_cast<int>(i) + 1].RoundVPs[basis] = vps[i];
        }
        // The meeting goes into both pairs' records because the draw consults only the record of
        // the pair it is seating first. Written on one side alone, it would go unseen whenever the
        // other pair came earlier in the draw order.
        for (const Meeting& m : meetings) {
            model->PairList[m.a].Opponent[m.round] = m.b;
            model->PairList[m.b].Opponent[m.round] = m.a;
        }
    }

    DrawExplanation draw(RandomSource& random) {
        DrawExplanation explanation;
        // A failed draw is reported without stopping here, because googletest's fatal assertions
        // cannot be used in a function that returns a value. The callback drops the draw's
        // messages.
        EXPECT_TRUE(MakeDraw(
            *model, random, [](const std::string&) {}, &explanation));
        return explanation;
    }

    DrawExplanation draw() {
        // The fixed seed makes each run repeat the same shuffle and the same sides. Tests that
        // need a particular order of level pairs pass their own random source to the other
        // overload.
        Random random(7);
        return draw(random);
    }

    std::unique_ptr<EventModel> model = std::make_unique<EventModel>();
};

// One field worked by hand: the standings and meetings that go in, and the complete explanation
// that must come out.
struct KnownField {
    const char* name;
    int pairs;
    int current;
    // Lower is better and 0 leads. In {1, 3, 0, 4, 2} pair 3 stands first and pair 1 second, which
    // gives the draw order 3, 1, 5, 2, 4.
    std::vector<double> places; // after round current - 1, of pairs 1, 2, ...
    std::vector<Meeting> meetings;
    // In draw order, each with its first pair, the opponent and the pairs passed over between
    // them. An opponent of 0 is the bye, as in {4, 0, {}}.
    std::vector<TableExplanation> tables;
};

// googletest finds this overload by the argument's type and shows the field's name. Without it a
// failing parameter would be printed as raw bytes.
void PrintTo(const KnownField& field, std::ostream* out) {
    *out << field.name;
}

class KnownFieldTest : public testing::TestWithParam<KnownField> {};

TEST_P(KnownFieldTest, NamesThePairsPassedOverInDrawOrderWithTheirReason) {
    const KnownField& field = GetParam();
    // No VPs are given, since they only matter to the words. The basis is the round before the
    // current one throughout this suite.
    ExplainedDraw event(field.pairs, field.current, field.current - 1, field.places, {},
                        field.meetings);
    const DrawExplanation explanation = event.draw();
    // The comparison takes in the order of the pairs passed over, their reasons and rounds, and
    // the mark for a change by hand, which must still be false after a fresh draw.
    EXPECT_EQ(explanation.tables, field.tables);
    EXPECT_EQ(explanation.round, field.current);
    EXPECT_EQ(explanation.basisRound, field.current - 1);
}

// The matches of the draw's worked example: six pairs over three rounds.
const std::vector<Meeting> WorkedSixPairs{{1, 1, 2}, {1, 3, 4}, {1, 5, 6}, {2, 1, 3}, {2, 2, 5},
                                          {2, 4, 6}, {3, 1, 4}, {3, 2, 6}, {3, 3, 5}};

// The first six are the worked example of the draw: pair 1 refused 2, 3 and 4 as met, and 2 backs
// off from 3 because 4 and 6 have met. With twelve pairs the first tables take the first pair
// not met, before the search of the last few tables. A pair met twice was last met in round 3.
INSTANTIATE_TEST_SUITE_P(
    Fields, KnownFieldTest,
    testing::Values(
        KnownField{
            "SixPairsBackOff",
            6,
            4,
            {0, 1, 2, 3, 4, 5},
            WorkedSixPairs,
            {{1, 5, {met(2, 1), met(3, 2), met(4, 3)}}, {2, 4, {noDraw(3, {4, 6})}}, {3, 6, {}}}},
        KnownField{"FivePairsByeForTheLast",
                   5,
                   2,
                   {1, 3, 0, 4, 2},
                   {},
                   {{3, 1, {}}, {5, 2, {}}, {4, 0, {}}}},
        KnownField{"MetTwiceLastInRoundThree",
                   4,
                   4,
                   {0, 1, 2, 3},
                   {{1, 1, 2}, {1, 3, 4}, {2, 1, 4}, {2, 2, 3}, {3, 1, 2}, {3, 3, 4}},
                   {{1, 3, {met(2, 3)}}, {2, 4, {}}}},
        KnownField{"TwelvePairsBothPhases",
                   12,
                   2,
                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                   {{1, 1, 2}, {1, 3, 4}, {1, 5, 6}, {1, 7, 8}, {1, 9, 10}, {1, 11, 12}},
                   {{1, 3, {met(2, 1)}},
                    {2, 4, {}},
                    {5, 7, {met(6, 1)}},
                    {6, 8, {}},
                    {9, 11, {met(10, 1)}},
                    {10, 12, {}}}}),
    [](const testing::TestParamInfo<KnownField>& info) { return std::string(info.param.name); });

// Names as clubs write them: long, accented, with & and <, which the words pass on untouched.
const std::vector<std::string> Names = {
    "Éloïse Lefèvre-Dupré & Åsa Nørgaard-Lindqvist",
    "Zoë O'Brien & Bartholomew <Barty> Featherstonehaugh",
    "Jürgen Müller-Lüdenscheidt & Françoise Çelik",
    "Ngozi Adébáyọ̀ & Siobhán Ní Mhurchú-Llewelyn",
    "Paweł Wróblewski & Ingrid Sørensen-Åkerlund",
    "Renée Saint-Exupéry & Łukasz Grzegorz Brzęczyszczykiewicz",
};

// Names pairs 1 to 6 whatever the size of the event, so in a field of five the sixth name is
// simply not used. The words take names from the model and not from the explanation, so call this
// before asking for them.
void nameThePairs(EventModel& model) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        model.PairList[static_cast<int>(i) + 1].Name = Names[i];
    }
}

TEST(DrawWordsTest, SayWhoWasPassedOverAndWhyWithPlacesAndVPs) {
    // Places count from 0, so 0 reads as "1st" and 5 as "6th". Pair 6 has a single VP, which
    // brings out the singular "1 VP" in the last line.
    ExplainedDraw event(6, 4, 3, {0, 1, 2, 3, 4, 5}, {42, 39, 36, 33, 30, 1}, WorkedSixPairs);
    nameThePairs(*event.model);
    const std::vector<std::string> words = drawReasonsInWords(event.draw(), *event.model);
    const std::vector<std::string> expected = {
        "Drawn by the standings after round 3.",
        "Table 1: " + Names[0] + " (1st, 42 VPs) play " + Names[4] + " (5th, 30 VPs). Not 2nd " +
            Names[1] + ": met in round 1. Not 3rd " + Names[2] + ": met in round 2. Not 4th " +
            Names[3] + ": met in round 3.",
        "Table 2: " + Names[1] + " (2nd, 39 VPs) play " + Names[3] + " (4th, 33 VPs). Not 3rd " +
            Names[2] + ": that would leave no complete draw for the pairs below (" + Names[3] +
            " and " + Names[5] + " would have no opponent).",
        "Table 3: " + Names[2] + " (3rd, 36 VPs) play " + Names[5] + " (6th, 1 VP).",
    };
    // The first string is the heading and table t follows at index t. Pairs passed over are shown
    // with their place but without VPs, and the two pairs left without an opponent with their
    // names alone.
    EXPECT_EQ(words, expected);
}

// Pairs 2, 3 and 4 level at second place; the shuffle puts them in the order 4, 2, 3. Pair 1
// has met 4, so it plays 2, which only the random order put before 3. At table 2 the pair level
// with 3 is already seated, so the random order decided nothing there.
TEST(DrawWordsTest, ShareTiedPlacesAndSayWhenTheRandomOrderDecided) {
    // Three pairs share the zero-based places 1, 2 and 3, so each carries their mean, 2. The words
    // must show them as "2=" and not as third, and the pair on place 4 is the fifth.
    ExplainedDraw event(6, 2, 1, {0, 2, 2, 2, 4, 5}, {20, 15, 15, 15, 10, 5},
                        {{1, 1, 4}, {1, 2, 5}, {1, 3, 6}});
    nameThePairs(*event.model);
    // The first three numbers shuffle the tied run and the last three choose the sides of the
    // tables. Exchanging each position of the run with its first turns 2, 3, 4 into 3, 2, 4 and
    // then into 4, 2, 3.
    ScriptedRandom random({0, 0, 0, 0, 0, 0});
    const DrawExplanation explanation = event.draw(random);
    // The sentences below hold for this order alone, so the test stops here if the shuffle gives
    // another.
    ASSERT_EQ(explanation.order, (std::vector<int>{1, 4, 2, 3, 5, 6}));
    const std::vector<std::string> words = drawReasonsInWords(explanation, *event.model);
    ASSERT_EQ(words.size(), 4U);
    // Pair 4 is level too, but it was refused for a meeting, so it gets a reason of its own. The
    // closing sentence names only pairs 2 and 3, between which nothing but the shuffle chose.
    EXPECT_EQ(words[1], "Table 1: " + Names[0] + " (1st, 20 VPs) play " + Names[1] +
                            " (2=, 15 VPs). Not 2= " + Names[3] + ": met in round 1. " + Names[1] +
                            " and " + Names[2] +
                            " stood level; the draw put them in random order.");
    // Pairs 4 and 3 are level with each other, yet no other level pair was still free, so the line
    // ends without a word about random order.
    EXPECT_EQ(words[2],
              "Table 2: " + Names[3] + " (2=, 15 VPs) play " + Names[2] + " (2=, 15 VPs).");
}

TEST(DrawWordsTest, ARandomDrawShowsNoPlacesAndSaysSo) {
    // Basis round 0 means there are no standings to draw by, so the whole field is shuffled as
    // one.
    ExplainedDraw event(5, 1, 0, {}, {}, {});
    nameThePairs(*event.model);
    const DrawExplanation explanation = event.draw();
    const std::vector<std::string> words = drawReasonsInWords(explanation, *event.model);
    ASSERT_EQ(words.size(), 4U);
    EXPECT_EQ(words[0], "Drawn at random.");
    // The seeded shuffle decides who meets whom, so the expected lines are built from the
    // explanation's own tables and order and not from fixed pair numbers.
    const auto name = [&](int pair) { return event.model->PairList[pair].Name; };
    // Five pairs fill two tables. The third line is the bye and has its own wording, checked after
    // the loop.
    for (std::size_t t = 0; t < 2; ++t) {
        const TableExplanation& table = explanation.tables[t];
        EXPECT_EQ(words[t + 1], "Table " + std::to_string(t + 1) + ": " + name(table.first) +
                                    " play " + name(table.opponent) + ". Random draw.");
    }
    // The pair sitting out is the last of the draw order, not the highest pair number.
    EXPECT_EQ(words[3], "Table 3: " + name(explanation.order.back()) +
                            " sit out, the last pair of an odd field in the draw order.");
}

TEST(DrawWordsTest, TakeTheWindowsTranslation) {
    // Pair 1 has met pair 2 and so plays pair 3, which brings the table, the refusal, the place
    // and the VPs all into one line. The pairs keep their default names, "Pair 1" and so on.
    ExplainedDraw event(4, 2, 1, {0, 1, 2, 3}, {30, 20, 12, 11}, {{1, 1, 2}});
    DrawWords words;
    // The table's number goes in at %1 and the two pairs, each with its place and VPs, at %2 and
    // %3. The members of DrawWords not set here keep their defaults.
    words.table = "Tisch %1: %2 gegen %3.";
    words.met = "Nicht %1: gespielt in Runde %2.";
    // A function and not a pattern, because the form of an ordinal can depend on the number, as
    // "1st" and "2nd" do in English. Here 1 becomes "1.".
    words.alonePlace = [](int position) { return std::to_string(position) + "."; };
    words.vps = "%1 SP";
    EXPECT_EQ(drawReasonsInWords(event.draw(), *event.model, words)[1],
              "Tisch 1: Pair 1 (1., 30 SP) gegen Pair 3 (3., 12 SP). Nicht 2. Pair 2: gespielt in "
              "Runde 1.");
}

// Only an explanation made by other means than the draw could hold these; its words must still
// read nothing beyond the model.
TEST(DrawWordsTest, AnExplanationBeyondTheModelIsShownWithoutPlaces) {
    auto model = std::make_unique<EventModel>();
    // Only pair 2 is set up, which is where the "Pair 2" in the expected line comes from.
    InitPair(model->PairList[2], 2);
    // The basis round is 105 where 100 is the highest, and the pairs 5000 and -4 have no entry in
    // the model. Such pairs are shown as bare numbers, and no place or VPs are looked up for a
    // round out of range.
    const DrawExplanation beyond{3, MaxRounds + 5, {2, 5000}, {{2, 5000, {met(-4, 2)}, false}}};
    EXPECT_EQ(drawReasonsInWords(beyond, *model),
              (std::vector<std::string>{"Drawn by the standings after round 105.",
                                        "Table 1: Pair 2 play 5000. Not -4: met in round 2."}));
}

// The last two digits decide before the last one does: 11, 12, 13, 111 and 112 take "th", while 21
// and 101 take "st".
TEST(DrawWordsTest, OrdinalsInEnglish) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},      {11, "11th"},
        {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},    {23, "23rd"},
        {101, "101st"}, {111, "111th"}, {112, "112th"}, {1000, "1000th"}};
    for (const auto& [position, text] : cases) {
        EXPECT_EQ(englishOrdinal(position), text);
    }
}

// The worked six pairs, posted, then edited as a director would: pairs moved between two tables
// and one table's sides swapped.
TEST(ChangedByHandTest, MarksTheTablesWhosePairsWereMovedAndOnlyThose) {
    ExplainedDraw event(6, 4, 3, {0, 1, 2, 3, 4, 5}, {}, WorkedSixPairs);
    DrawExplanation explanation = event.draw();
    // The model was set up to draw round 4, so the tables are posted into that round's record,
    // where the director's changes are then made.
    RoundRec& round = event.model->RoundList[4];
    PostDraw(*event.model, round);
    // The draw may have turned a table round, so its sides need not follow the explanation's first
    // pair and opponent. A table counts as unchanged as long as the same two pairs sit there.
    EXPECT_EQ(tablesChangedByHand(explanation, round, 3), std::vector<int>{});

    // Exchanging the sides of table 3 keeps its two pairs together, so it must not be reported.
    std::swap(round.NSPair[3], round.EWPair[3]);
    // Exchanging one pair between tables 1 and 2 breaks up both, whichever sides the draw gave
    // them.
    std::swap(round.NSPair[1], round.NSPair[2]);
    EXPECT_EQ(tablesChangedByHand(explanation, round, 3), (std::vector<int>{1, 2}));
    // The earlier call only lists the tables. This one writes the marks into the explanation, and
    // the words depend on those.
    markTablesChangedByHand(explanation, round, 3);
    EXPECT_TRUE(explanation.tables[0].changedByHand);
    EXPECT_TRUE(explanation.tables[1].changedByHand);
    EXPECT_FALSE(explanation.tables[2].changedByHand);
    const std::vector<std::string> words = drawReasonsInWords(explanation, *event.model);
    // A marked table loses its pairs and reasons in the words, since they no longer explain who
    // sits there.
    EXPECT_EQ(words[1], "Table 1: changed by hand.");
    EXPECT_EQ(words[2], "Table 2: changed by hand.");

    // A table the explanation never drew, and one the round no longer has.
    EXPECT_EQ(tablesChangedByHand(explanation, round, 4), (std::vector<int>{1, 2, 4}));
    // This undoes the director's exchange. Marking again must then clear the marks on tables 1 and
    // 2 as well as set new ones, so the marks follow the round as it stands now.
    std::swap(round.NSPair[1], round.NSPair[2]);
    // With a count of 2 the round no longer has table 3, so the explanation's third table is
    // marked although nobody moved its pairs.
    markTablesChangedByHand(explanation, round, 2);
    EXPECT_FALSE(explanation.tables[0].changedByHand);
    EXPECT_FALSE(explanation.tables[1].changedByHand);
    EXPECT_TRUE(explanation.tables[2].changedByHand);
}

// A small explanation that shows the features of the text together: two refusals for meetings, a
// table changed by hand and a bye. It is put together for the format and is not the outcome of a
// draw.
DrawExplanation sampleExplanation() {
    DrawExplanation explanation;
    explanation.round = 5;
    explanation.basisRound = 4;
    explanation.order = {12, 40, 7, 9, 3};
    explanation.tables = {
        {12, 9, {met(40, 2), met(7, 4)}, false}, {40, 7, {}, true}, {3, 0, {}, false}};
    return explanation;
}

TEST(DrawExplanationTextTest, WritesTheCompactLines) {
    DrawExplanation explanation = sampleExplanation();
    // A refusal with no pairs named, which is written as "3b" with nothing after it.
    explanation.tables[0].passedOver.push_back(noDraw(3, {}));
    // The first line gives the round, the basis round, the number of pairs and the number of
    // tables. The draw order follows, then a line for each table with its two pairs and those
    // passed over: "40m2" is pair 40, met in round 2. A leading "*" marks a change by hand, and
    // opponent 0 is the bye.
    EXPECT_EQ(drawExplanationText(explanation), "draw 5 4 5 3\n"
                                                "12 40 7 9 3\n"
                                                "12 9 40m2 7m4 3b\n"
                                                "*40 7\n"
                                                "3 0\n");
}

TEST(DrawExplanationTextTest, ReadsBackWhatItWrote) {
    DrawExplanation sample = sampleExplanation();
    // These are the three forms a refusal can take: with the two pairs left without an opponent,
    // without them, and a meeting in round 100, the highest the format accepts.
    sample.tables[1].passedOver = {noDraw(9, {3, 12}), noDraw(3, {}), met(12, 100)};
    // The second explanation has neither pairs nor tables, so its draw order is empty and must
    // still be read back as such.
    std::vector<DrawExplanation> explanations = {sample, DrawExplanation{1, 0, {}, {}}};

    // The draw of a simulated round of a field of the largest size.
    ExplainedDraw event(MaxPairs, 3, 2, {}, {}, {});
    Random history(11);
    for (int p = 1; p <= MaxPairs; ++p) {
        // Forty possible places, 0 to 19.5 in halves, are shared among all the pairs, so long runs
        // of level pairs are certain.
        event.model->PairList[p].Place[2] = history.below(40) * 0.5;
        event.model->PairList[p].RoundVPs[2] = history.below(26);
        // The opponents are picked at random for each pair alone, so the records need not agree
        // with each other. That is enough for the draw, which reads only the record of the pair it
        // is seating.
        event.model->PairList[p].Opponent[1] = 1 + history.below(MaxPairs);
        event.model->PairList[p].Opponent[2] = 1 + history.below(MaxPairs);
    }
    explanations.push_back(event.draw());

    for (const DrawExplanation& explanation : explanations) {
        const std::string text = drawExplanationText(explanation);
        // The message shows just the start of the text, because that of the largest field is very
        // long.
        EXPECT_EQ(parseDrawExplanation(text), explanation) << text.substr(0, 200);
    }
}

// A text the parser must refuse, with the line it has to blame, counted from 1, and its exact
// wording of the fault.
struct DamagedText {
    const char* text;
    int line;
    const char* problem;
};

// Printing the text as a std::string escapes its line breaks, so a failing case shows on one line.
// The default would print the bytes of the struct, pointers included.
void PrintTo(const DamagedText& damaged, std::ostream* out) {
    *out << testing::PrintToString(std::string(damaged.text));
}

class DamagedTextTest : public testing::TestWithParam<DamagedText> {};

TEST_P(DamagedTextTest, IsRefusedWithTheLineAndTheFault) {
    // The error is caught by hand because its line, its problem and its whole message are all
    // compared. FAIL is reached only when the parser accepted the text.
    try {
        parseDrawExplanation(GetParam().text);
        FAIL() << "accepted " << GetParam().text;
    } catch (const DrawExplanationTextError& error) {
        EXPECT_EQ(error.line(), GetParam().line);
        EXPECT_EQ(error.problem(), GetParam().problem);
        EXPECT_EQ(std::string(error.what()), "on line " + std::to_string(GetParam().line) +
                                                 " of the draw's reasons, " + GetParam().problem);
    }
}

// The usual first line, "draw 5 4 2 1", promises 1 + 1 + 1 = 3 lines: itself, the draw order and
// one table. A text that is too short is blamed at the first line it lacks and one that is too
// long at the first line too many. Numbers take no sign, and exactly one space separates them, so
// "-1" and a doubled space are both "not a number", while 99999999999 is reported as not fitting.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedTextTest,
    testing::Values(
        DamagedText{"", 1, "the draw's reasons are empty"},
        DamagedText{"draw 5 4 2 1\n1 2\n1 2", 3, "the line has no end"},
        DamagedText{"drew 5 4 2 1\n", 1, "the line does not begin with \"draw \""},
        DamagedText{"draw 101 4 2 1\n", 1, "the round is 101, outside 1 to 100"},
        DamagedText{"draw 5 -1 2 1\n", 1, "the basis round is not a number"},
        DamagedText{"draw 5 4 1001 1\n", 1, "the number of pairs is 1001, outside 0 to 1000"},
        DamagedText{"draw 5 4 2 1 9\n", 1, "the line goes on after the number of tables"},
        DamagedText{"draw 5 4  2 1\n", 1, "the number of pairs is not a number"},
        DamagedText{"draw 5 4 2 99999999999\n", 1,
                    "the number of tables is not a number that fits"},
        DamagedText{"draw 5 4 2 1\n1 2\n", 3,
                    "the draw's reasons have 2 lines, not the 3 their first line gives"},
        DamagedText{"draw 5 4 2 1\n1 2\n1 2\n1 2\n", 4,
                    "the draw's reasons have 4 lines, not the 3 their first line gives"},
        DamagedText{"draw 5 4 2 1\n1 1\n1 2\n", 2, "pair 1 stands twice in the draw order"},
        DamagedText{"draw 5 4 2 1\n1 1001\n1 2\n", 2,
                    "a pair of the draw order is 1001, outside 1 to 1000"},
        DamagedText{"draw 5 4 2 1\n1,2\n1 2\n", 2,
                    "\" \" is missing after a pair of the draw order"},
        DamagedText{"draw 5 4 2 1\n1 2 3\n1 2\n", 2, "the draw order holds more than 2 pairs"},
        DamagedText{"draw 5 4 2 1\n1 2\n1 2 3x\n", 3,
                    "a pair passed over has neither \"m\" nor \"b\" after it"},
        DamagedText{"draw 5 4 2 1\n1 2\n1 2 3m0\n", 3,
                    "the round of a meeting is 0, outside 1 to 100"},
        DamagedText{"draw 5 4 2 1\n1 2\n1 2 3b4,\n", 3,
                    "a pair left without an opponent is not a number"},
        DamagedText{"draw 5 4 2 1\n1 2\n1 2 3b4 5m1\n", 3,
                    "\",\" is missing after a pair left without an opponent"},
        DamagedText{"draw 5 4 2 1\n1 2\n1 1001\n", 3,
                    "the opponent of a table is 1001, outside 0 to 1000"},
        DamagedText{"draw 5 4 2 1\n1 2\n**1 2\n", 3, "the first pair of a table is not a number"},
        DamagedText{"draw 5 4 2 1\n1 2\n1 2 \n", 3, "a pair passed over is not a number"}));

// Reads all MaxTables entries and not just those in use, so a difference beyond the event's last
// table shows up as well.
std::vector<std::pair<int, int>> seatedTables(const EventModel& model) {
    std::vector<std::pair<int, int>> tables;
    for (int t = 1; t <= MaxTables; ++t) {
        tables.emplace_back(model.Assignments[t].NS, model.Assignments[t].EW);
    }
    return tables;
}

// A whole event of the largest field played round by round, each round drawn twice from the same
// random numbers, without and with its explanation: the two draws are the same, and the
// explanation's tables are the ones posted.
TEST(DrawIdentityTest, ASimulatedEventDrawsTheSameWithItsExplanation) {
    auto model = std::make_unique<EventModel>();
    model->NPairs = 999;
    model->NTables = 500;
    // With 999 pairs one sits out in each round, so the 500th table is the bye.
    model->OddPairs = true;
    model->NBdsPerRound = 4;
    model->MaxBoardNo = 32;
    model->NRoundsToPlay = 8;
    for (int r = 0; r <= model->NRoundsToPlay; ++r) {
        InitRound(*model, model->RoundList[r], r);
    }
    // Starts at 0 because the phantom that meets the pair sitting out has a record too, and
    // posting a draw writes to it.
    for (int p = 0; p <= model->NPairs; ++p) {
        InitPair(model->PairList[p], p);
    }
    // The scores have a generator of their own, kept from round to round, so they take no numbers
    // from the draws being compared.
    Random scores(3);
    for (int r = 1; r <= model->NRoundsToPlay; ++r) {
        model->CurrentRound = r;
        // Round 1 has basis 0 and is drawn at random. Each later round is drawn on the standings
        // of the one just scored.
        model->DrawBasisRound = r - 1;
        Random plain(100 + static_cast<std::uint64_t>(r));
        ASSERT_TRUE(MakeDraw(*model, plain, [](const std::string&) {}));
        // The second draw overwrites the tables and the order in the model, so both are copied
        // first.
        const auto tables = seatedTables(*model);
        const auto order = model->SortedPairs;

        // Seeded like the first generator. Nothing is posted between the two draws, because a
        // meeting recorded for the current round already counts as met, and the second draw would
        // then avoid the first one's tables.
        Random explained(100 + static_cast<std::uint64_t>(r));
        DrawExplanation explanation;
        ASSERT_TRUE(MakeDraw(
            *model, explained, [](const std::string&) {}, &explanation));
        ASSERT_EQ(seatedTables(*model), tables) << "round " << r;
        ASSERT_TRUE(model->SortedPairs == order) << "round " << r;
        // Equal tables would not reveal an extra number asked for at the end. If both generators
        // give the same next number, asking for the explanation has not changed how many the draw
        // uses.
        ASSERT_EQ(plain.below(1 << 30), explained.below(1 << 30)) << "round " << r;

        RoundRec& round = model->RoundList[r];
        // From here on the round is played: posting records the opponents, then scores are filled
        // in, scored and posted. The next turn of the loop depends on all of it, for the meetings
        // to avoid and the standings to draw by.
        PostDraw(*model, round);
        EXPECT_EQ(tablesChangedByHand(explanation, round, model->NTables), std::vector<int>{});
        EXPECT_EQ(parseDrawExplanation(drawExplanationText(explanation)), explanation);
        FillRandomScores(*model, round, scores);
        ScoreRound(*model, round);
        PostRoundResults(*model, r);
    }
}

} // namespace
