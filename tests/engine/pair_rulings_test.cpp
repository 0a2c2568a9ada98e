#include "engine/Draw.h"
#include "engine/PairRulings.h"
#include "engine/Random.h"
#include "engine/Scoring.h"

#include "support/SmallEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

// Round 1 of four pairs scored: 1 beat 2 16-14, 3 and 4 drew 15-15.
std::unique_ptr<EventModel> fourPairsAfterRoundOne() {
    auto model = smallEvent(4, 3, 2, 6);
    seat(*model, 1, {{1, 2}, {3, 4}});
    RoundRec& round = model->RoundList[1];
    round.NSVPs[1] = 16;
    round.EWVPs[1] = 14;
    round.NSVPs[2] = 15;
    round.EWVPs[2] = 15;
    round.ScoresDone = round.DatumsDone = true;
    PostRoundResults(*model, 1);
    return model;
}

std::vector<double> placesAfterRoundOne(const EventModel& model) {
    std::vector<double> places;
    for (int p = 1; p <= model.NPairs; ++p) {
        places.push_back(model.PairList[p].Place[1]);
    }
    return places;
}

// The pairs seated by the draw in Assignments[1..NTables], the phantom and empty seats left out.
std::multiset<int> seatedPairs(const EventModel& model) {
    std::multiset<int> seated;
    for (int t = 1; t <= model.NTables; ++t) {
        for (const int p : {model.Assignments[t].NS, model.Assignments[t].EW}) {
            if (p != 0) {
                seated.insert(p);
            }
        }
    }
    return seated;
}

bool drawRound(EventModel& model, int r, std::uint64_t seed) {
    model.CurrentRound = r;
    model.DrawBasisRound = r - 1;
    Random random(seed);
    return MakeDraw(model, random, [](const std::string& message) { FAIL() << message; });
}

} // namespace

TEST(AdjustmentTest, AdjustedTotalsSetThePlacesToTheHundredth) {
    auto model = fourPairsAfterRoundOne();
    EXPECT_EQ(placesAfterRoundOne(*model), (std::vector<double>{0, 3, 1.5, 1.5}));

    SetAdjustment(model->PairList[1], 1, VP::fromHundredths(-150), "slow play");
    SetAdjustment(model->PairList[2], 1, VP::fromHundredths(50), "late arrival of opponents");
    PlaceScoredRounds(*model, 1);
    const Pair& first = model->PairList[1];
    EXPECT_EQ(first.RoundVPs[1], 16); // what the match earned stays as it was
    EXPECT_EQ(AdjustmentVPs(first, 1), VP::fromHundredths(-150));
    EXPECT_EQ(AdjustedRoundVPs(first, 1), VP::fromHundredths(1450));
    EXPECT_EQ(VPsToDate(first, 1), VP::fromHundredths(1450));
    EXPECT_EQ(AdjustmentIn(first, 1)->Reason, "slow play");
    // 14.50 each: level to the hundredth.
    EXPECT_EQ(placesAfterRoundOne(*model), (std::vector<double>{2.5, 2.5, 0.5, 0.5}));

    SetAdjustment(model->PairList[2], 1, VP::fromHundredths(51), "late arrival of opponents");
    PlaceScoredRounds(*model, 1);
    EXPECT_EQ(placesAfterRoundOne(*model), (std::vector<double>{3, 2, 0.5, 0.5}));

    SetAdjustment(model->PairList[2], 1, VP{}, "");
    EXPECT_EQ(AdjustmentIn(model->PairList[2], 1), nullptr);
    EXPECT_TRUE(model->PairList[2].Adjustments.empty());
}

// A late entry's missed round is an adjustment like any other: it counts from that round on.
TEST(AdjustmentTest, CountsInEveryStandingFromItsRoundOn) {
    Pair pair;
    InitPair(pair, 7);
    pair.RoundVPs[1] = 0;
    pair.RoundVPs[2] = 18;
    SetAdjustment(pair, 1, 12, "late entry");
    SetAdjustment(pair, 3, -1, "mobile phone");
    EXPECT_EQ(VPsToDate(pair, 0), 0);
    EXPECT_EQ(VPsToDate(pair, 1), 12);
    EXPECT_EQ(VPsToDate(pair, 2), 30);
    EXPECT_EQ(VPsToDate(pair, 3), 29);
    EXPECT_EQ(AdjustmentsToDate(pair, 0), 0);
    EXPECT_EQ(AdjustmentsToDate(pair, 2), 12);
    EXPECT_EQ(AdjustmentsToDate(pair, 3), 11);
    ASSERT_EQ(pair.Adjustments.size(), 2U);
    EXPECT_EQ(pair.Adjustments[0].Round, 1);
    InitPair(pair, 7);
    EXPECT_TRUE(pair.Adjustments.empty());
}

// Only the event's own pairs count: a pair beyond a field made smaller keeps its adjustment for
// when the field grows again.
TEST(AdjustmentTest, AnEventHasAdjustmentsWhenOneOfItsPairsHasOne) {
    auto model = smallEvent(4, 2, 2, 4);
    EXPECT_FALSE(AnyAdjustments(*model));
    SetAdjustment(model->PairList[5], 1, -3, "slow play");
    EXPECT_FALSE(AnyAdjustments(*model));
    SetAdjustment(model->PairList[4], 2, VP::fromHundredths(50), "late arrival");
    EXPECT_TRUE(AnyAdjustments(*model));
    SetAdjustment(model->PairList[4], 2, 0, {});
    EXPECT_FALSE(AnyAdjustments(*model));
}

// Pair 1 won round 1, but a penalty takes it below the drawn pairs: the next draw orders the
// field by the adjusted totals, so pairs 3 and 4 head it.
TEST(AdjustmentTest, TheNextDrawOrdersTheFieldByAdjustedTotals) {
    auto model = fourPairsAfterRoundOne();
    ASSERT_TRUE(drawRound(*model, 2, 5));
    EXPECT_EQ(model->SortedPairs[1], 1);

    SetAdjustment(model->PairList[1], 1, -2, "slow play");
    PlaceScoredRounds(*model, 1);
    ASSERT_TRUE(drawRound(*model, 2, 5));
    const std::set<int> top{model->SortedPairs[1], model->SortedPairs[2]};
    EXPECT_EQ(top, (std::set<int>{3, 4}));
}

// Six pairs after round 1; pair 3 withdraws after it. The five left are seated at tables 1 and 2
// and the last of them against the phantom at table 3, which earns the bye; pair 3 keeps its
// round 1, earns nothing in round 2 and still stands in the standings. Back in the field it is
// seated again.
TEST(WithdrawalTest, AWithdrawnPairIsSeatedInNoLaterDrawButKeepsItsStanding) {
    auto model = smallEvent(6, 3, 2, 6);
    seat(*model, 1, {{1, 2}, {3, 4}, {5, 6}});
    RoundRec& one = model->RoundList[1];
    for (int t = 1; t <= 3; ++t) {
        one.NSVPs[t] = 20;
        one.EWVPs[t] = 10;
    }
    one.ScoresDone = one.DatumsDone = true;
    PostRoundResults(*model, 1);

    WithdrawPair(model->PairList[3], 1);
    EXPECT_TRUE(IsWithdrawn(model->PairList[3]));
    EXPECT_TRUE(PlaysIn(model->PairList[3], 1));
    EXPECT_FALSE(PlaysIn(model->PairList[3], 2));
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        ASSERT_TRUE(drawRound(*model, 2, seed));
        EXPECT_EQ(seatedPairs(*model), (std::multiset<int>{1, 2, 4, 5, 6})) << seed;
        EXPECT_EQ(model->SortedPairs[6], 3) << seed;
        const TableAssignment bye = model->Assignments[3];
        EXPECT_TRUE((bye.NS == 0) != (bye.EW == 0)) << seed;
    }
    PostDraw(*model, model->RoundList[2]);
    RoundRec& two = model->RoundList[2];
    for (int t = 1; t <= 2; ++t) {
        two.NSVPs[t] = 15;
        two.EWVPs[t] = 15;
    }
    two.ScoresDone = two.DatumsDone = true;
    PostRoundResults(*model, 2);
    const TableAssignment bye = model->Assignments[3];
    EXPECT_EQ(model->PairList[bye.NS + bye.EW].RoundVPs[2], ByeVPs);
    EXPECT_EQ(VPsToDate(model->PairList[3], 2), 20);
    EXPECT_GT(model->PairList[3].Place[2], 0.0); // placed among the others

    ReturnToField(model->PairList[3]);
    ASSERT_TRUE(drawRound(*model, 3, 1));
    EXPECT_EQ(seatedPairs(*model), (std::multiset<int>{1, 2, 3, 4, 5, 6}));
}

// Two of six pairs withdrawn: four are seated at tables 1 and 2, table 3 stays empty and gives
// no one a bye, on the 20-point scales either.
TEST(WithdrawalTest, ATableLeftOverStaysEmptyAndGivesNoBye) {
    auto model = smallEvent(6, 3, 2, 6);
    model->Scale = VPScale::WBF20Continuous;
    seat(*model, 1, {{1, 2}, {3, 4}, {5, 6}});
    WithdrawPair(model->PairList[2], 1);
    WithdrawPair(model->PairList[5], 1);
    ASSERT_TRUE(drawRound(*model, 2, 3));
    EXPECT_EQ(seatedPairs(*model), (std::multiset<int>{1, 3, 4, 6}));
    EXPECT_EQ(model->Assignments[3].NS, 0);
    EXPECT_EQ(model->Assignments[3].EW, 0);
    PostDraw(*model, model->RoundList[2]);
    RoundRec& two = model->RoundList[2];
    for (int t = 1; t <= 2; ++t) {
        two.NSVPs[t] = two.EWVPs[t] = 10;
    }
    two.ScoresDone = two.DatumsDone = true;
    PostRoundResults(*model, 2);
    EXPECT_EQ(model->PairList[0].RoundVPs[2], 0);
    for (const int p : {1, 3, 4, 6}) {
        EXPECT_EQ(model->PairList[p].RoundVPs[2], 10) << p;
    }

    // With one of them back the field is odd again: the bye is the 20-point scales' 12.
    ReturnToField(model->PairList[5]);
    ASSERT_TRUE(drawRound(*model, 2, 3));
    PostDraw(*model, model->RoundList[2]);
    PostRoundResults(*model, 2);
    const TableAssignment bye = model->Assignments[3];
    ASSERT_TRUE((bye.NS == 0) != (bye.EW == 0));
    EXPECT_EQ(model->PairList[bye.NS + bye.EW].RoundVPs[2], ByeVPsOnTwentyPointScales);
}
