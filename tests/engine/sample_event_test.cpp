#include "engine/EventFile.h"
#include "engine/Model.h"
#include "engine/ScoreCells.h"
#include "engine/Scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>

using namespace quorvane;

namespace {

std::string sampleText() {
    std::ifstream in(QUORVANE_SAMPLE_EVENT, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::unique_ptr<EventModel> loadSample() {
    auto model = std::make_unique<EventModel>();
    LoadEvent(*model, QUORVANE_SAMPLE_EVENT);
    return model;
}

// Everything scoring works out from the draw and the raw scores, cleared.
void forgetResults(EventModel& model) {
    for (int r = 1; r <= model.NRoundsToPlay; ++r) {
        RoundRec& round = model.RoundList[r];
        round.DatumsDone = false;
        round.Datum.fill(0);
        for (int t = 1; t <= model.NTables; ++t) {
            round.NSImps[t].fill(0);
            round.EWImps[t].fill(0);
        }
        round.NSTotalImps.fill(0);
        round.EWTotalImps.fill(0);
        round.NSVPs.fill(0);
        round.EWVPs.fill(0);
    }
    for (int p = 1; p <= model.NPairs; ++p) {
        Pair& pair = model.PairList[p];
        pair.Place.fill(0.0);
        pair.RoundIMPs.fill(0);
        pair.RoundVPs.fill(0);
    }
}

std::size_t characters(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

} // namespace

TEST(SampleEvent, IsAWholeEventOfTwelvePairsOverThreeScoredRounds) {
    const auto model = loadSample();
    EXPECT_EQ(model->NPairs, 12);
    EXPECT_EQ(model->NTables, 6);
    EXPECT_EQ(model->NRoundsToPlay, 3);
    EXPECT_EQ(model->CurrentRound, 3);
    EXPECT_TRUE(model->EventStarted);
    EXPECT_FALSE(model->OddPairs);
    EXPECT_FALSE(model->Debugging);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_TRUE(model->RoundList[r].DrawDone) << "round " << r;
        EXPECT_TRUE(IsScored(model->RoundList[r])) << "round " << r;
    }
}

// Each round seats every pair once, the pairs' opponents agree with the tables, and no two
// pairs meet twice.
TEST(SampleEvent, DrawsSeatEveryPairOnceAndNeverRepeatAMatch) {
    const auto model = loadSample();
    std::set<std::pair<int, int>> matches;
    for (int r = 1; r <= model->NRoundsToPlay; ++r) {
        const RoundRec& round = model->RoundList[r];
        std::set<int> seated;
        for (int t = 1; t <= model->NTables; ++t) {
            const int ns = round.NSPair[t];
            const int ew = round.EWPair[t];
            EXPECT_TRUE(seated.insert(ns).second) << "round " << r << " pair " << ns;
            EXPECT_TRUE(seated.insert(ew).second) << "round " << r << " pair " << ew;
            EXPECT_EQ(model->PairList[ns].Opponent[r], ew);
            EXPECT_EQ(model->PairList[ew].Opponent[r], ns);
            EXPECT_TRUE(matches.insert({std::min(ns, ew), std::max(ns, ew)}).second)
                << ns << " and " << ew << " meet again in round " << r;
        }
        EXPECT_EQ(seated, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << "round " << r;
    }
}

// Scored afresh from its draws and raw scores, the event is its file again byte for byte: every
// datum, IMP, VP and place in it is what the scoring makes of its scores.
TEST(SampleEvent, ScoringItsRawScoresAgainGivesTheSameFile) {
    const auto model = loadSample();
    forgetResults(*model);
    for (int r = 1; r <= model->NRoundsToPlay; ++r) {
        ScoreRound(*model, model->RoundList[r]);
        PostRoundResults(*model, r);
    }
    EXPECT_EQ(eventFileText(*model), sampleText());
}

// A newcomer leaving Raw Scores on the sample is asked about no score: every one is a score some
// deal gives on its board, at its vulnerability.
TEST(SampleEvent, HoldsOnlyScoresADealCanGive) {
    const auto model = loadSample();
    for (int r = 1; r <= model->NRoundsToPlay; ++r) {
        for (const ScoreCell& cell : impossibleScores(*model, model->RoundList[r])) {
            ADD_FAILURE() << "round " << r << " table " << cell.table << ", the round's board "
                          << cell.board;
        }
    }
}

TEST(SampleEvent, HoldsNamesAsAClubTypesThem) {
    const auto model = loadSample();
    std::set<std::string> names;
    bool ampersand = false;
    bool long35to66 = false;
    for (int p = 1; p <= model->NPairs; ++p) {
        const std::string& name = model->PairList[p].Name;
        EXPECT_NE(name, "Pair " + std::to_string(p));
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        ampersand = ampersand || name.find('&') != std::string::npos;
        long35to66 = long35to66 || (characters(name) >= 35 && characters(name) <= 66);
    }
    EXPECT_TRUE(ampersand);
    EXPECT_TRUE(long35to66);
    // A name with letters Windows-1252 has no form for is written in UTF-8.
    EXPECT_NE(sampleText().find("Tom\xC3\xA1\xC5\xA1 Dvo\xC5\x99\xC3\xA1k"), std::string::npos);
}
