/*
 * Checks the draw on small events worked by hand, from sorting by place and shuffling level pairs
 * to seating pairs who have not met and posting the tables. The fixture holds one model, which a
 * test fills with places and meetings and then draws with scripted random numbers, so that tables,
 * order and the bounds asked for can be stated exactly. MakeDraw leaves its result in the model's
 * Assignments and SortedPairs, and PostDraw carries the tables into the round and the pairs'
 * records. Parameterised suites add one-sided records, refused settings, ties and a search begun
 * in a broken state.
 */
#include "engine/Draw.h"
#include "engine/Seating.h"

#include "support/DrawingEvent.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace quorvane;
using quorvane::test::ScriptedRandom;

namespace {

using Tables = std::vector<std::pair<int, int>>;

// googletest builds a new fixture for each test, so the model and the messages start afresh. The
// setUp below is an ordinary helper that tests call with arguments, not googletest's SetUp hook,
// from which only its first letter differs.
class DrawTest : public testing::Test {
protected:
    // An event of n pairs being drawn for round current on the standings after round basis.
    void setUp(int n, int current, int basis) { test::beginDrawing(*model, n, current, basis); }

    // Writes both records, as a posted draw does. A test of a one-sided record has to set Opponent
    // itself.
    void meet(int round, int a, int b) {
        model->PairList[a].Opponent[round] = b;
        model->PairList[b].Opponent[round] = a;
    }

    // places[i] is the place of pair i + 1 after the round.
    void setPlaces(int round, const std::vector<double>& places) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            model->PairList[static_cast<int>(i) + 1].Place[round] = places[i];
        }
    }

    // Pairs 1..6 placed 0..5 after round 3, as the small example has them.
    void sixPairsAfterRoundThree() {
        // The draw is for round 4, and the places make the draw order the same as the pair
        // numbers.
        setUp(6, 4, 3);
        setPlaces(3, {0, 1, 2, 3, 4, 5});
    }

    bool draw(ScriptedRandom& random) {
        const bool drawn =
            MakeDraw(*model, random, [this](const std::string& text) { messages.push_back(text); });
        // A script with numbers left over fails the test, so each script states exactly how many
        // numbers the draw may take.
        EXPECT_TRUE(random.usedUp());
        return drawn;
    }

    Tables tables() const {
        Tables result;
        // Each table is given as NS then EW, so comparing the result also checks the sides. Only
        // the event's own tables are read.
        for (int t = 1; t <= model->NTables; ++t) {
            result.emplace_back(model->Assignments[t].NS, model->Assignments[t].EW);
        }
        return result;
    }

    // Positions count from 1, so entry 0 is skipped and the order runs through position NPairs.
    std::vector<int> sortedPairs() const {
        return {model->SortedPairs.begin() + 1, model->SortedPairs.begin() + model->NPairs + 1};
    }

    // Lists the pairs by number and not in draw order.
    std::vector<int> takenPairs() const {
        std::vector<int> result;
        for (int p = 1; p <= model->NPairs; ++p) {
            if (model->Taken[p]) {
                result.push_back(p);
            }
        }
        return result;
    }

    // Draws, expecting the failed draw's promises: the one message, Assignments as they were
    // and Taken clear.
    void expectNoDraw(ScriptedRandom& random) {
        // A full copy, so that the tables beyond the event's own are compared as well.
        const auto before = model->Assignments;
        EXPECT_FALSE(draw(random));
        // Exactly one message is expected, so a test must not have gathered others before calling
        // this.
        EXPECT_EQ(messages, std::vector<std::string>{NoDrawMessage});
        for (int t = 1; t <= MaxTables; ++t) {
            ASSERT_EQ(model->Assignments[t].NS, before[t].NS);
            ASSERT_EQ(model->Assignments[t].EW, before[t].EW);
        }
        EXPECT_EQ(takenPairs(), std::vector<int>{});
    }

    std::unique_ptr<EventModel> model = std::make_unique<EventModel>();
    std::vector<std::string> messages;
};

TEST_F(DrawTest, SixPairsGiveTheWorkedTables) {
    sixPairsAfterRoundThree();
    meet(1, 1, 2), meet(1, 3, 4), meet(1, 5, 6);
    meet(2, 1, 3), meet(2, 2, 5), meet(2, 4, 6);
    meet(3, 1, 4), meet(3, 2, 6), meet(3, 3, 5);
    // The places are all different, so no number goes to a shuffle. The three asked for choose the
    // sides, one for each table, and 0 leaves the first pair as NS.
    ScriptedRandom random({0, 0, 0});

    ASSERT_TRUE(draw(random));

    EXPECT_EQ(tables(), (Tables{{1, 5}, {2, 4}, {3, 6}}));
    EXPECT_EQ(random.bounds(), (std::vector<int>{1000, 1000, 1000}));
    EXPECT_EQ(sortedPairs(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(takenPairs(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(DrawTest, TurnsATableRoundOnlyAbove500) {
    sixPairsAfterRoundThree();
    // The boundary lies between the first two numbers: 500 leaves 1 and 2 as they are, while 501
    // turns the second table into 4 and 3.
    ScriptedRandom random({500, 501, 999});

    ASSERT_TRUE(draw(random));

    EXPECT_EQ(tables(), (Tables{{1, 2}, {4, 3}, {6, 5}}));
}

TEST_F(DrawTest, SixPairsWithNoDrawLeaveAssignmentsAlone) {
    sixPairsAfterRoundThree();
    // After these rounds pairs 1, 2 and 3 have each met 4, 5 and 6. They can play only among
    // themselves, and three pairs cannot be matched up, so no complete draw exists.
    meet(1, 1, 5), meet(1, 2, 6), meet(1, 3, 4);
    meet(2, 1, 6), meet(2, 2, 4), meet(2, 3, 5);
    meet(3, 1, 4), meet(3, 2, 5), meet(3, 3, 6);
    // A recognisable filling, so that any write to the tables by the failed draw would show.
    model->Assignments.fill({7, 8});
    // With no ties to shuffle and no tables to give sides, the draw must not ask for any number.
    ScriptedRandom random({});

    expectNoDraw(random);
    EXPECT_EQ(random.bounds(), std::vector<int>{});
    EXPECT_EQ(sortedPairs(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// The search leaves pair 4, last in draw order, without a table; it gets its bye against the
// phantom at the last table, where an earlier draw's numbers would otherwise have stayed, and
// that table's sides are drawn like the others'.
TEST_F(DrawTest, FivePairsSeatTheLastInDrawOrderAgainstThePhantom) {
    setUp(5, 2, 1);
    setPlaces(1, {1, 3, 0, 4, 2}); // draw order 3, 1, 5, 2, 4
    model->Assignments.fill({1, 2});
    // The third number belongs to the bye table. At 501 it turns the sides, which puts the
    // phantom, pair 0, at NS and pair 4 at EW.
    ScriptedRandom random({0, 0, 501});

    ASSERT_TRUE(draw(random));

    EXPECT_EQ(tables(), (Tables{{3, 1}, {5, 2}, {0, 4}}));
    EXPECT_EQ(random.bounds(), (std::vector<int>{1000, 1000, 1000}));
    // The search seats four pairs and never marks the one left over, so pair 4 is missing here
    // although the draw succeeded.
    EXPECT_EQ(takenPairs(), (std::vector<int>{1, 2, 3, 5}));

    PostDraw(*model, model->RoundList[2]);
    EXPECT_EQ(model->PairList[4].Opponent[2], 0);
    // The phantom's record is written like that of a real pair.
    EXPECT_EQ(model->PairList[0].Opponent[2], 4);
    EXPECT_EQ(model->PairList[1].Opponent[2], 3);
}

TEST_F(DrawTest, FivePairsFailWhenTheFirstCanMeetOnlyTheLast) {
    setUp(5, 4, 3);
    setPlaces(3, {0, 1, 2, 3, 4});
    // Pair 1 has met everyone but pair 5, the last in draw order, whose place is the bye. The bye
    // is not moved to another pair to rescue the draw, so the draw fails.
    meet(1, 1, 2), meet(2, 1, 3), meet(3, 1, 4);
    model->Assignments.fill({3, 3});
    ScriptedRandom random({});

    expectNoDraw(random);
}

TEST_F(DrawTest, TwoPairsCannotBeDrawnAgainForTheSameRound) {
    // With basis 0 the two pairs are level, so they are shuffled first. The numbers 0 and 0
    // exchange the second position with the first, giving 2, 1, and the third number chooses the
    // sides.
    setUp(2, 1, 0);
    ScriptedRandom first({0, 0, 0}); // the shuffle puts pair 2 first
    ASSERT_TRUE(draw(first));
    EXPECT_EQ(first.bounds(), (std::vector<int>{2, 2, 1000}));
    EXPECT_EQ(tables(), (Tables{{2, 1}}));
    // Posting records the meeting under round 1, the very round drawn again below. Meetings of the
    // current round count, so the only possible table is now refused.
    PostDraw(*model, model->RoundList[1]);

    // Two numbers for the shuffle and none for sides, because the search fails before there is a
    // table.
    ScriptedRandom again({1, 1});
    expectNoDraw(again);
    EXPECT_EQ(again.bounds(), (std::vector<int>{2, 2}));
}

// A single entry in a single pair's record, and the tables that should follow from it.
struct RecordCase {
    const char* name;
    int holder; // whose record holds the meeting
    int other;
    int round;
    Tables expected;
};

class DrawRecordTest : public DrawTest, public testing::WithParamInterface<RecordCase> {};

// Four pairs in draw order 1 to 4, drawn for round 2, with one meeting on record.
TEST_P(DrawRecordTest, AvoidsOnlyWhatTheFirstPairsRecordHoldsUpToTheCurrentRound) {
    const auto& c = GetParam();
    setUp(4, 2, 1);
    setPlaces(1, {0, 1, 2, 3});
    // Written on the holder's side only, unlike meet, to show whose record the draw consults.
    model->PairList[c.holder].Opponent[c.round] = c.other;
    ScriptedRandom random({0, 0});

    ASSERT_TRUE(draw(random));

    EXPECT_EQ(tables(), c.expected);
}

// A meeting counts when the pair being seated first holds it, in a round up to the current one.
// Held only by pair 2, or dated round 3 while round 2 is drawn, it leaves 1 against 2 standing. In
// "LaterTable" pair 1 could play 2, but that would leave 3 and 4, who have met, so the search goes
// on to 1 against 3.
INSTANTIATE_TEST_SUITE_P(
    Records, DrawRecordTest,
    testing::Values(RecordCase{"FirstsRecord", 1, 2, 1, {{1, 3}, {2, 4}}},
                    RecordCase{"OnlyTheSecondsRecord", 2, 1, 1, {{1, 2}, {3, 4}}},
                    RecordCase{"CurrentRound", 1, 2, 2, {{1, 3}, {2, 4}}},
                    RecordCase{"LaterRound", 1, 2, 3, {{1, 2}, {3, 4}}},
                    RecordCase{"LaterTable", 3, 4, 1, {{1, 3}, {2, 4}}}),
    [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

struct LimitsCase {
    const char* name;
    int pairs;
    int tables;
    int current;
    int basis;
};

class DrawLimitsTest : public DrawTest, public testing::WithParamInterface<LimitsCase> {};

TEST_P(DrawLimitsTest, RefusesWithoutReachingOutsideTheModel) {
    const auto& c = GetParam();
    // A sound event is set up first and its settings are then overwritten, so that each case
    // reaches MakeDraw with just the values it names.
    setUp(2, 1, 0);
    model->NPairs = c.pairs;
    model->NTables = c.tables;
    model->CurrentRound = c.current;
    model->DrawBasisRound = c.basis;
    model->Assignments.fill({5, 6});
    ScriptedRandom random; // a refused draw asks for no number

    EXPECT_FALSE(draw(random));
    EXPECT_EQ(messages, std::vector<std::string>{NoDrawMessage});
    EXPECT_EQ(model->Assignments[1].NS, 5);
}

// Each case has one setting out of line. 1001 pairs do match 501 tables but are more than the
// model holds, and 4 pairs would need 2 tables and not 1.
INSTANTIATE_TEST_SUITE_P(Settings, DrawLimitsTest,
                         testing::Values(LimitsCase{"OnePair", 1, 1, 1, 0},
                                         LimitsCase{"TooManyPairs", 1001, 501, 1, 0},
                                         LimitsCase{"TablesNotMatchingPairs", 4, 1, 1, 0},
                                         LimitsCase{"CurrentRoundTooHigh", 2, 1, 101, 0},
                                         LimitsCase{"BasisBelowZero", 2, 1, 1, -1}),
                         [](const testing::TestParamInfo<LimitsCase>& info) {
                             return info.param.name;
                         });

// The two steps that make the draw order, with their results kept apart: the order after sorting,
// then the one after shuffling with the scripted numbers.
struct OrderCase {
    const char* name;
    std::vector<double> places; // of pairs 1, 2, ...
    // Level pairs come out of the sort by pair number, so the shuffle starts from a known order.
    std::vector<int> sorted;
    std::vector<int> script;
    // In "AllLevel" the script 3, 0, 0, 2 takes 1, 2, 3, 4 through 4, 2, 3, 1, then 2, 4, 3, 1,
    // then 3, 4, 2, 1, to 3, 4, 1, 2.
    std::vector<int> shuffled;
    // Each position of a tied run asks for a number below the run's length, and a pair standing
    // alone asks for none. Places that are not a number sort last and do not count as level with
    // each other, so they ask for none either.
    std::vector<int> bounds;
};

class DrawOrderTest : public DrawTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTest, SortsByPlaceAndShufflesEachRunOfLevelPairs) {
    const auto& c = GetParam();
    setUp(static_cast<int>(c.places.size()), 2, 1);
    setPlaces(1, c.places);
    // The sort marks pairs in Taken as it places them, so the marks must be clear before it runs.
    model->Taken.fill(false);

    SortByPlace(*model, 1);
    EXPECT_EQ(sortedPairs(), c.sorted);
    // All the pairs are marked once the sort is done. The seating search needs them unmarked, so
    // Taken has to be cleared between the two steps.
    EXPECT_EQ(takenPairs().size(), c.places.size());

    ScriptedRandom random(c.script);
    ShuffleTies(*model, 1, random);
    EXPECT_TRUE(random.usedUp());
    EXPECT_EQ(sortedPairs(), c.shuffled);
    EXPECT_EQ(random.bounds(), c.bounds);
}

// Worked by hand. In "Runs", positions 1-2 hold the pairs on 0.5 and positions 3-5 those on 1,
// each shuffled by exchanging position j of the run with position f; a Fisher-Yates shuffle would
// draw its numbers below 3, 2 and 1 for the second run.
INSTANTIATE_TEST_SUITE_P(
    Places, DrawOrderTest,
    testing::Values(
        OrderCase{"AllDistinct", {2, 0, 3, 1}, {2, 4, 1, 3}, {}, {2, 4, 1, 3}, {}},
        OrderCase{"Runs",
                  {1, 0.5, 1, 0.5, 2, 1},
                  {2, 4, 1, 3, 6, 5},
                  {1, 1, 2, 0, 1},
                  {4, 2, 3, 1, 6, 5},
                  {2, 2, 3, 3, 3}},
        OrderCase{"RunAtTheBottom", {0, 1, 1}, {1, 2, 3}, {1, 1}, {1, 3, 2}, {2, 2}},
        OrderCase{"AllLevel", {0, 0, 0, 0}, {1, 2, 3, 4}, {3, 0, 0, 2}, {3, 4, 1, 2}, {4, 4, 4, 4}},
        OrderCase{"PlaceAboveAnyStandings", {5000, 1, 0}, {3, 2, 1}, {}, {3, 2, 1}, {}},
        OrderCase{"PlacesNotANumber",
                  {std::nan(""), 1, std::nan(""), 1},
                  {2, 4, 1, 3},
                  {1, 1},
                  {4, 2, 1, 3},
                  {2, 2}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

struct PostCase {
    const char* name;
    Tables assignments;
    std::vector<int> opponents; // of pairs 1, 2, ... in the round
};

class PostDrawTest : public DrawTest, public testing::WithParamInterface<PostCase> {};

TEST_P(PostDrawTest, StoresTheTablesInTheRoundAndBothRecords) {
    const auto& c = GetParam();
    // The current round is 5 while the tables go into round 3, which shows that PostDraw takes the
    // number from the round it is given.
    setUp(4, 5, 0);
    model->NTables = static_cast<int>(c.assignments.size());
    for (int t = 1; t <= model->NTables; ++t) {
        const auto& [ns, ew] = c.assignments[static_cast<std::size_t>(t - 1)];
        model->Assignments[t] = {ns, ew};
    }
    RoundRec& round = model->RoundList[3];

    PostDraw(*model, round);

    EXPECT_TRUE(round.DrawDone);
    for (int t = 1; t <= model->NTables; ++t) {
        EXPECT_EQ(round.NSPair[t], model->Assignments[t].NS);
        EXPECT_EQ(round.EWPair[t], model->Assignments[t].EW);
    }
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(model->PairList[p].Opponent[3], c.opponents[static_cast<std::size_t>(p - 1)])
            << "pair " << p;
        EXPECT_EQ(model->PairList[p].Opponent[5], 0) << "only the round's own number is written";
    }
}

// In the second case pair 1 sits at two tables. They are posted in order, so its record keeps the
// later opponent, 3, while pairs 2 and 3 both hold 1 and pair 4 keeps 0.
INSTANTIATE_TEST_SUITE_P(
    Tables, PostDrawTest,
    testing::Values(PostCase{"TwoTables", {{3, 1}, {2, 4}}, {3, 4, 1, 2}},
                    PostCase{"PairAtTwoTables", {{1, 2}, {1, 3}}, {3, 1, 1, 0}}),
    [](const testing::TestParamInfo<PostCase>& info) { return info.param.name; });

// The seating search's reasoning rests on its preconditions; broken ones (pairs already taken
// on entry) bring it to a state it cannot otherwise reach. It stops there with a typed error,
// in every build, instead of reading past the positions it seats.
struct BrokenStartCase {
    int pairs;
    std::vector<int> takenOnEntry;
};

class SeatingGuardTest : public DrawTest, public testing::WithParamInterface<BrokenStartCase> {};

TEST_P(SeatingGuardTest, ABrokenStartIsAnInternalErrorNotAnOverrun) {
    const BrokenStartCase& c = GetParam();
    setUp(c.pairs, 1, 0);
    // The order is written directly, because the search is called here without the sorting that
    // MakeDraw does first.
    for (int k = 1; k <= c.pairs; ++k) {
        model->SortedPairs[k] = k;
    }
    for (const int p : c.takenOnEntry) {
        model->Taken[p] = true;
    }
    EXPECT_THROW(firstCompleteSeating(*model, model->NPairs), DrawInternalError);
}

// In each case an odd number of pairs is left free, 1, 1 and 999, so they cannot all be seated in
// twos. The cases carry no name, so the index serves as one.
INSTANTIATE_TEST_SUITE_P(Starts, SeatingGuardTest,
                         testing::Values(BrokenStartCase{10, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                         BrokenStartCase{4, {2, 3, 4}},
                                         BrokenStartCase{1000, {1000}}),
                         [](const testing::TestParamInfo<BrokenStartCase>& info) {
                             return std::to_string(info.index);
                         });

} // namespace
