/*
 * Tests that the difference between two event models can be captured, undone by swapping it in,
 * redone by swapping again, and copied onto a second model. playedEvent builds the starting event,
 * a test alters a copy of it, and ModelChange::between compares the two. expectSame then judges
 * the outcome over the full arrays, not just the part the event uses. Further tests limit the
 * comparison to a reach, check which fields count as no change, and bound the size of what is
 * kept.
 */
#include "engine/Draw.h"
#include "engine/EventFile.h"
#include "engine/Model.h"
#include "engine/ModelChange.h"
#include "engine/PairRulings.h"
#include "engine/Random.h"
#include "engine/ScoreCells.h"
#include "engine/Scoring.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstring>
#include <memory>

using namespace quorvane;

namespace {

// An event of the given size with every round drawn as a round-robin and the first `scored`
// rounds scored with random scores.
std::unique_ptr<EventModel> playedEvent(int pairs, int rounds, int boards, int scored) {
    auto model = std::make_unique<EventModel>();
    model->NPairs = pairs;
    model->NTables = pairs / 2;
    model->NBdsPerRound = boards;
    model->MaxBoardNo = boards * rounds;
    model->NRoundsToPlay = rounds;
    model->EventStarted = true;
    // The sizes must be set by now: InitRound uses the tables, the boards per round and the set
    // size to mark missing scores and find the first board. Index 0 is prepared too, here and for
    // the phantom below.
    for (int r = 0; r <= rounds; ++r) {
        InitRound(*model, model->RoundList[r], r);
    }
    for (int p = 0; p <= pairs; ++p) {
        InitPair(model->PairList[p], p);
    }
    Random random(7);
    for (int r = 1; r <= rounds; ++r) {
        const int turning = pairs - 1;
        // Circle method: the highest pair stays at table 1 while the others turn round it, one
        // step a round. With 12 pairs, round 1 seats 12-1, 2-11, 3-10 and so on to 6-7; round 2
        // seats 12-2, 3-1, 4-11. Adding turning keeps the left side of % from going negative.
        // Nobody meets twice as long as pairs is even and rounds is at most pairs - 1.
        model->Assignments[1] = {pairs, r};
        for (int t = 2; t <= model->NTables; ++t) {
            model->Assignments[t] = {(r - 1 + t - 1) % turning + 1,
                                     (r - 1 - (t - 1) + turning) % turning + 1};
        }
        // PostDraw takes the seats from Assignments, so each round is posted before the next one
        // overwrites them.
        PostDraw(*model, model->RoundList[r]);
        if (r <= scored) {
            FillRandomScores(*model, model->RoundList[r], random);
            ScoreRound(*model, model->RoundList[r]);
            PostRoundResults(*model, r);
        }
    }
    model->CurrentRound = scored + 1;
    return model;
}

// The whole model but the draw's work area, which no change keeps.
void expectSame(const EventModel& a, const EventModel& b) {
    EXPECT_EQ(eventFileText(a), eventFileText(b));
    EXPECT_EQ(a.MaxBoardNo, b.MaxBoardNo);
    EXPECT_EQ(a.DrawBasisRound, b.DrawBasisRound);
    EXPECT_EQ(a.PairsSetUp, b.PairsSetUp);
    EXPECT_EQ(a.RoundsSetUp, b.RoundsSetUp);
    EXPECT_EQ(a.BoardsSetUp, b.BoardsSetUp);
    EXPECT_EQ(a.Scale, b.Scale);
    // The loops run to MaxRounds and MaxPairs, not to the event's own sizes, since a change may
    // touch slots beyond them.
    for (int r = 0; r <= MaxRounds; ++r) {
        // What is laid out before Rulings is compared as raw bytes, so a field placed after
        // Rulings in RoundRec would escape this check.
        EXPECT_EQ(std::memcmp(&a.RoundList[r], &b.RoundList[r], offsetof(RoundRec, Rulings)), 0)
            << "round " << r;
        EXPECT_EQ(a.RoundList[r].Rulings, b.RoundList[r].Rulings) << "round " << r;
    }
    for (int p = 0; p <= MaxPairs; ++p) {
        const Pair& x = a.PairList[p];
        const Pair& y = b.PairList[p];
        // A field added to Pair belongs in this list too; otherwise only the file text above could
        // reveal a difference in it.
        EXPECT_TRUE(x.Name == y.Name && x.Number == y.Number && x.Place == y.Place &&
                    x.Opponent == y.Opponent && x.RoundIMPs == y.RoundIMPs &&
                    x.RoundVPs == y.RoundVPs && x.Adjustments == y.Adjustments &&
                    x.WithdrawnAfter == y.WithdrawnAfter)
            << "pair " << p;
    }
}

} // namespace

// Each change is made to a copy of a played event; the change between them, swapped in, gives
// back the event before, swapped again the event after.
struct ChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*change)(EventModel&);
};

class ModelChangeTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(ModelChangeTest, SwappedInTakesTheChangeBackAndSwappedAgainMakesIt) {
    const auto before = playedEvent(12, 5, 4, 2);
    auto model = std::make_unique<EventModel>(*before);
    GetParam().change(*model);
    const auto after = std::make_unique<EventModel>(*model);

    // The old state goes first, and model must still stand at the new one. Each swap exchanges the
    // kept values with the current ones, so one object serves to undo and then to redo.
    ModelChange change = ModelChange::between(*before, *model);
    ASSERT_FALSE(change.empty());
    change.swapWith(*model);
    expectSame(*model, *before);
    change.swapWith(*model);
    expectSame(*model, *after);

    // A copy of the model kept in step by the places that changed.
    auto copy = std::make_unique<EventModel>(*before);
    // The second swap has put model back in its changed state, so the new values are there to be
    // read; the copy still holds the old event.
    change.copyChanged(*model, *copy);
    expectSame(*copy, *after);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ModelChangeTest,
    testing::Values(
        ChangeCase{"one score", [](EventModel& m) { m.RoundList[3].RawScore[2][4] = 420; }},
        ChangeCase{"a round scored",
                   [](EventModel& m) {
                       // Round 3 is drawn but unscored, as playedEvent was told to score two.
                       // ScoreRound must come before PostRoundResults, which carries the round's
                       // VPs to the pairs.
                       Random random(3);
                       FillRandomScores(m, m.RoundList[3], random);
                       ScoreRound(m, m.RoundList[3]);
                       PostRoundResults(m, 3);
                   }},
        ChangeCase{"a name with accents",
                   [](EventModel& m) { m.PairList[4].Name = "Zoë & Anaïs <Müller-Lüdenscheidt>"; }},
        ChangeCase{"the phantom and a pair beyond the event",
                   [](EventModel& m) {
                       // The event has 12 pairs, so a comparison running over pairs 1 to NPairs
                       // would miss both of these.
                       m.PairList[0].Name = "Ghost";
                       m.PairList[MaxPairs].RoundVPs[MaxRounds] = 9;
                   }},
        ChangeCase{"the settings",
                   [](EventModel& m) {
                       m.NPairs = 10;
                       m.NTables = 5;
                       m.MaxBoardNo = 64;
                       m.EventNameStr = "Spring Swiss";
                       m.PairsSetUp = 14;
                   }},
        ChangeCase{"rulings typed",
                   [](EventModel& m) {
                       // A failed ASSERT leaves only the lambda, not the test that called it, but
                       // is still reported.
                       ASSERT_TRUE(EnterCell(m.RoundList[2], 1, 3, "A+/A-"));
                       ASSERT_TRUE(EnterCell(m.RoundList[3], 2, 1, "420/-100"));
                   }},
        ChangeCase{"an adjustment, a withdrawal and the scale",
                   [](EventModel& m) {
                       // The pair's list of adjustments was empty, so the change has to carry a
                       // new length and not just new values.
                       SetAdjustment(m.PairList[3], 2, VP::fromHundredths(-150), "slow play");
                       WithdrawPair(m.PairList[5], 2);
                       m.Scale = VPScale::WBF20Continuous;
                   }},
        ChangeCase{"a restart",
                   [](EventModel& m) {
                       for (int r = 0; r <= m.NRoundsToPlay; ++r) {
                           InitRound(m, m.RoundList[r], r);
                       }
                       for (int p = 0; p <= m.NPairs; ++p) {
                           InitPair(m.PairList[p], p);
                       }
                   }}),
    [](const testing::TestParamInfo<ChangeCase>& info) {
        // GoogleTest wants names of letters, digits and underscores, so "one score" becomes
        // one_score. The names must also stay distinct after this. The cast is needed because
        // isalnum is undefined for a negative char.
        std::string name = info.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// A change looked for within one round and the names is found there alone.
TEST(ModelChangeTest, WithinAReachOnlyThatPartIsCompared) {
    const auto before = playedEvent(8, 3, 2, 1);
    auto model = std::make_unique<EventModel>(*before);
    model->RoundList[2].RawScore[3][1] = -50;
    model->PairList[5].Name = "Ève & Zoé";
    model->RoundList[1].RawScore[1][1] = 90;
    model->PairList[6].RoundVPs[1] = 1;
    // The reach covers round 2 and the names. The swap therefore takes back the first two edits,
    // while the round 1 score and pair 6's VPs keep their new values because they were not
    // recorded.
    ModelChange change = ModelChange::between(*before, *model, {2, false});
    change.swapWith(*model);
    EXPECT_EQ(model->RoundList[2].RawScore[3][1], before->RoundList[2].RawScore[3][1]);
    EXPECT_EQ(model->PairList[5].Name, before->PairList[5].Name);
    EXPECT_EQ(model->RoundList[1].RawScore[1][1], 90);
    EXPECT_EQ(model->PairList[6].RoundVPs[1], 1);
}

TEST(ModelChangeTest, MovingBetweenRoundsAndTheDrawsWorkAreaAreNoChange) {
    const auto before = playedEvent(8, 3, 2, 1);
    auto model = std::make_unique<EventModel>(*before);
    // CurrentRound was 2, and table 1 still held {8, 3} from the last round drawn, so there are
    // real differences here for between to ignore.
    model->CurrentRound = 3;
    model->SortedPairs[2] = 5;
    model->Assignments[1] = {3, 4};
    model->Taken[6] = true;
    EXPECT_TRUE(ModelChange::between(*before, *model).empty());
}

// A change keeps what it changed, not the model: one score keeps a block of bytes, a whole round
// scored at the largest event well under the megabyte of its round and its pairs' results.
TEST(ModelChangeTest, KeepsOnlyWhatChanged) {
    const auto before = playedEvent(MaxPairs, 3, MaxBoardsPerRound, 1);
    auto model = std::make_unique<EventModel>(*before);
    model->RoundList[2].RawScore[100][10] = 620;
    EXPECT_LT(ModelChange::between(*before, *model).size(), 1024u);

    Random random(5);
    FillRandomScores(*model, model->RoundList[2], random);
    ScoreRound(*model, model->RoundList[2]);
    PostRoundResults(*model, 2);
    const std::size_t roundScored = ModelChange::between(*before, *model).size();
    EXPECT_LT(roundScored, 1024u * 1024u);
    // Three ints for each table and board as a lower bound give the upper one its meaning: a size
    // that left out the round's data would pass the first check alone.
    EXPECT_GT(roundScored, 3u * MaxTables * MaxBoardsPerRound * sizeof(int));
}
