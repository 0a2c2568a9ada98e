#pragma once

#include "engine/Model.h"
#include "engine/PairRulings.h"
#include "engine/Scoring.h"
#include "support/SmallEvent.h"

#include <memory>

// A club evening of five pairs (one sits out against the phantom each round) over three rounds
// of two boards, rounds 1 and 2 scored and round 3 drawn. Pair 2's name holds markup characters.
// The VPs, worked out by hand:
//   round 1: 1-2 18:12, 3-4 10:20, 5 against the phantom 15
//   round 2: 1-3 15:15, 2-5 21:9,  4 against the phantom 15
// so after round 2 pair 4 leads on 35, pairs 1 and 2 share second on 33, pair 3 is fourth on 25
// and pair 5 last on 24.
inline constexpr const char* MarkupName = "Smith & Jones <Jr>";

struct TableResult {
    int nsImps;
    int nsVPs;
    int ewVPs;
};

inline void scoreTable(quorvane::RoundRec& round, int t, const TableResult& result) {
    round.NSTotalImps[t] = result.nsImps;
    round.EWTotalImps[t] = -result.nsImps;
    round.NSVPs[t] = result.nsVPs;
    round.EWVPs[t] = result.ewVPs;
    round.NSImps[t][1] = result.nsImps;
    round.EWImps[t][1] = -result.nsImps;
}

inline std::unique_ptr<quorvane::EventModel> clubEvent() {
    auto model = smallEvent(5, 3, 2, 6);
    model->EventNameStr = "Merriton Club Swiss";
    model->PairList[1].Name = "Ainsworth - Bell";
    model->PairList[2].Name = MarkupName;
    model->PairList[3].Name = "Carver - Dunn";
    model->PairList[4].Name = "Ellis - Foster";
    model->PairList[5].Name = "Grant - Hughes";

    seat(*model, 1, {{1, 2}, {3, 4}, {5, 0}});
    quorvane::RoundRec& one = model->RoundList[1];
    scoreTable(one, 1, {7, 18, 12});
    scoreTable(one, 2, {-9, 10, 20});
    scoreTable(one, 3, {0, 0, 0});
    one.Datum[1] = 420;
    one.Datum[2] = -100;

    seat(*model, 2, {{1, 3}, {2, 5}, {4, 0}});
    quorvane::RoundRec& two = model->RoundList[2];
    scoreTable(two, 1, {0, 15, 15});
    scoreTable(two, 2, {12, 21, 9});
    scoreTable(two, 3, {0, 0, 0});
    two.Datum[1] = 50;
    two.Datum[2] = 620;

    for (int r = 1; r <= 2; ++r) {
        model->RoundList[r].ScoresDone = true;
        model->RoundList[r].DatumsDone = true;
        model->CurrentRound = r;
        quorvane::PostRoundResults(*model, r);
    }
    seat(*model, 3, {{4, 1}, {2, 3}, {5, 0}});
    model->CurrentRound = 3;
    return model;
}

// The club evening with round 3's draw explained as the search would have made it on the
// standings after round 2: 4 first takes 1, 2 takes 3, 5 sits out; and round 2's, for a scored
// round, with pair 1 passing over pair 2, met in round 1.
inline std::unique_ptr<quorvane::EventModel> clubEventWithReasons() {
    using quorvane::PassReason;
    auto model = clubEvent();
    model->RoundList[3].Explanation = quorvane::DrawExplanation{
        3, 2, {4, 1, 2, 3, 5}, {{4, 1, {}, false}, {2, 3, {}, false}, {5, 0, {}, false}}};
    model->RoundList[2].Explanation = quorvane::DrawExplanation{
        2,
        1,
        {1, 2, 3, 5, 4},
        {{1, 3, {{2, PassReason::Met, 1, {}}}, false}, {2, 5, {}, false}, {4, 0, {}, false}}};
    return model;
}

// A name as long as a club's pairs write them, with accents and the characters of markup.
inline constexpr const char* LongName =
    "Zoë Ångström-Châtelain & Bérénice <Jr> Ó Súilleabháin-Dvořák";

// The club's evening on the WBF 20-VP continuous scale: in rounds 1 and 2 the first table drawn
// 10.00 to 10.00, the second won 10.28 to 9.72 and the bye worth 12.00; pair 5 penalised 1.50 VPs
// in round 2 for slow play, and pair 1 withdrawn after round 2. After round 2 pair 4 leads on
// 21.72, pairs 2 and 3 share second on 20.28, pair 5 is fourth on 20.22 and pair 1 last on 20.00.
inline std::unique_ptr<quorvane::EventModel> ruledEvent() {
    auto model = clubEvent();
    model->Scale = quorvane::VPScale::WBF20Continuous;
    model->PairList[2].Name = LongName;
    for (int r = 1; r <= 2; ++r) {
        quorvane::RoundRec& round = model->RoundList[r];
        round.NSVPs[1] = quorvane::VP::fromHundredths(1000);
        round.EWVPs[1] = quorvane::VP::fromHundredths(1000);
        round.NSVPs[2] = quorvane::VP::fromHundredths(1028);
        round.EWVPs[2] = quorvane::VP::fromHundredths(972);
    }
    for (int r = 1; r <= 2; ++r) {
        quorvane::PostRoundResults(*model, r);
    }
    quorvane::SetAdjustment(model->PairList[5], 2, quorvane::VP::fromHundredths(-150), "slow play");
    quorvane::WithdrawPair(model->PairList[1], 2);
    quorvane::PlaceScoredRounds(*model, 1);
    return model;
}
