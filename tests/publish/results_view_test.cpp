/*
 * Checks the figures that the result pages are built from, read out of an event model: how far
 * scoring has come, the standings, a round's matches and datums, score cards and travellers. The
 * tests before scoredEvent() take a small event or the club event, at times change a flag, a place
 * or a name in it, and compare single fields of the view they ask for. The card and traveller
 * tests let the engine score typed raw scores and compare the views with the model's own arrays
 * and with IMPsFor.
 */
#include "publish/ResultsView.h"

#include "support/ClubEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quorvane;
using namespace quorvane::publish;
using ::testing::ElementsAre;

namespace {

std::vector<int> pairsOf(const std::vector<Standing>& standings) {
    std::vector<int> pairs;
    for (const Standing& row : standings) {
        pairs.push_back(row.pair);
    }
    return pairs;
}

std::vector<std::string> placesOf(const std::vector<Standing>& standings) {
    std::vector<std::string> places;
    for (const Standing& row : standings) {
        places.push_back(row.place);
    }
    return places;
}

} // namespace

TEST(LastScoredRound, IsTheEndOfTheUnbrokenRunFromRoundOne) {
    struct Case {
        std::vector<int> scored;
        int last;
    };
    // Round 1 has to be in the run for anything to count: {1, 3} gives 1 because round 2 breaks
    // the run, and {2, 3} gives 0 although two rounds are scored.
    const std::vector<Case> cases{{{}, 0},     {{1}, 1},    {{1, 2}, 2},
                                  {{1, 3}, 1}, {{2, 3}, 0}, {{1, 2, 3}, 3}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto model = smallEvent(4, 3, 2, 6);
        for (const int r : cases[i].scored) {
            model->RoundList[r].ScoresDone = true;
        }
        EXPECT_EQ(lastScoredRound(*model), cases[i].last) << "case " << i;
    }
}

TEST(LastScoredRound, NeverLooksPastTheRoundsToPlay) {
    // The event plays two rounds, yet three are marked as scored, so the unbroken run alone would
    // give 3; the answer has to stop at 2.
    auto model = smallEvent(4, 2, 2, 6);
    for (int r = 1; r <= 3; ++r) {
        model->RoundList[r].ScoresDone = true;
    }
    EXPECT_EQ(lastScoredRound(*model), 2);
}

TEST(Standings, ListPairsInStandingOrderWithTiesSharingTheHigherPlace) {
    const auto model = clubEvent();
    const std::vector<Standing> after2 = standingsAfter(*model, 2);
    // Pair 4 leads with 35 VPs. Pairs 1 and 2 stand level and come in number order, and place 3 is
    // skipped after the two that share place 2.
    EXPECT_THAT(pairsOf(after2), ElementsAre(4, 1, 2, 3, 5));
    EXPECT_THAT(placesOf(after2), ElementsAre("1", "2=", "2=", "4", "5"));
    EXPECT_EQ(after2[2].name, MarkupName);
    EXPECT_THAT(after2[0].roundVPs, ElementsAre(20, 15));
    EXPECT_EQ(after2[0].total, 35);
    EXPECT_EQ(after2[4].total, 24);

    const std::vector<Standing> after1 = standingsAfter(*model, 1);
    EXPECT_THAT(pairsOf(after1), ElementsAre(4, 1, 5, 2, 3));
    EXPECT_THAT(placesOf(after1), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(after1[1].roundVPs, ElementsAre(18));
}

TEST(Standings, AllLevelShareFirstPlace) {
    auto model = smallEvent(4, 1, 2, 6);
    for (int p = 1; p <= 4; ++p) {
        // The stored 1.5 only serves for comparing. Four equal values make a tie, and its text
        // comes from where the tied pairs stand in the list, hence "1=" and not 1.5.
        model->PairList[p].Place[1] = 1.5;
    }
    EXPECT_THAT(placesOf(standingsAfter(*model, 1)), ElementsAre("1=", "1=", "1=", "1="));
}

// A file may hold a place that is no number; it stands last and shares with nobody.
TEST(Standings, APlaceThatIsNoNumberStandsLastAlone) {
    auto model = smallEvent(3, 1, 2, 6);
    // NaN compares unequal to everything, itself included, so equality finds no tie here: pairs 1
    // and 2 read "2" and "3", not "2=" twice. A plain less-than cannot order it either, so putting
    // such places last, behind pair 3's 0, needs a rule of its own.
    model->PairList[1].Place[1] = std::numeric_limits<double>::quiet_NaN();
    model->PairList[2].Place[1] = std::numeric_limits<double>::quiet_NaN();
    model->PairList[3].Place[1] = 0;
    const std::vector<Standing> standings = standingsAfter(*model, 1);
    EXPECT_THAT(pairsOf(standings), ElementsAre(3, 1, 2));
    EXPECT_THAT(placesOf(standings), ElementsAre("1", "2", "3"));
}

TEST(PlacesAfter, GivesEachPairItsPlaceByNumber) {
    const auto model = clubEvent();
    const std::vector<StandingPlace> places = placesAfter(*model, 2);
    // Five pairs need six entries, because the pair number itself is the index and entry 0 belongs
    // to none of the five.
    ASSERT_EQ(places.size(), 6u);
    std::vector<std::string> texts;
    for (int p = 1; p <= 5; ++p) {
        texts.push_back(placeText(places[static_cast<std::size_t>(p)]));
    }
    EXPECT_THAT(texts, ElementsAre("2=", "2=", "4", "1", "5"));
}

TEST(RoundResults, GiveEachTableBothSidesWithTheirIMPsAndVPs) {
    const auto model = clubEvent();
    const RoundView round = roundResults(*model, 2);
    EXPECT_TRUE(round.drawn);
    EXPECT_TRUE(round.scored);
    ASSERT_EQ(round.matches.size(), 3u);
    const Match& second = round.matches[1];
    EXPECT_EQ(second.table, 2);
    EXPECT_EQ(second.ns.pair, 2);
    EXPECT_EQ(second.ns.name, MarkupName);
    EXPECT_EQ(second.ns.imps, 12);
    EXPECT_EQ(second.ns.vps, 21);
    EXPECT_EQ(second.ew.pair, 5);
    EXPECT_EQ(second.ew.imps, -12);
    EXPECT_EQ(second.ew.vps, 9);
}

TEST(RoundResults, TheByeTakesNothingAndItsOpponentTheFifteenVPsWithoutIMPs) {
    const auto model = clubEvent();
    const RoundView round = roundResults(*model, 2);
    const Match& bye = round.matches[2];
    EXPECT_EQ(bye.ns.pair, 4);
    EXPECT_EQ(bye.ns.vps, 15);
    EXPECT_EQ(bye.ew.pair, 0);
    EXPECT_EQ(bye.ew.name, "bye");
    EXPECT_TRUE(bye.ew.isBye);
    EXPECT_TRUE(bye.ns.sitsOut);
    // Absent IMPs are an empty optional, which a page can tell apart from 0, the result of a level
    // match.
    EXPECT_FALSE(bye.ns.imps.has_value());
    EXPECT_FALSE(bye.ew.inEvent);
    EXPECT_FALSE(bye.ew.imps.has_value());
    EXPECT_FALSE(bye.ew.vps.has_value());
}

TEST(RoundResults, GiveTheDatumsUnderTheBoardNumbersOfTheSet) {
    const auto model = clubEvent();
    const RoundView round = roundResults(*model, 2);
    ASSERT_EQ(round.datums.size(), 2u);
    EXPECT_EQ(round.datums[0].board, 3);
    EXPECT_EQ(round.datums[0].datum, 50);
    EXPECT_EQ(round.datums[1].board, 4);
    EXPECT_EQ(round.datums[1].datum, 620);
}

TEST(RoundResults, ADrawnRoundNotScoredShowsItsTablesWithoutFigures) {
    const auto model = clubEvent();
    const RoundView round = roundResults(*model, 3);
    EXPECT_TRUE(round.drawn);
    EXPECT_FALSE(round.scored);
    ASSERT_EQ(round.matches.size(), 3u);
    EXPECT_EQ(round.matches[0].ns.pair, 4);
    EXPECT_EQ(round.matches[0].ew.pair, 1);
    EXPECT_FALSE(round.matches[0].ns.vps.has_value());
    EXPECT_TRUE(round.datums.empty());
}

TEST(RoundResults, ARoundWithoutDrawHasNoMatches) {
    auto model = clubEvent();
    // Only the flag is cleared while the seats stay in the round, so DrawDone has to hold the
    // matches back; a search for empty tables would not.
    model->RoundList[3].DrawDone = false;
    const RoundView round = roundResults(*model, 3);
    EXPECT_FALSE(round.drawn);
    EXPECT_TRUE(round.matches.empty());
}

TEST(PairName, NamesTheByeAndNothingBeyondThePairList) {
    auto model = clubEvent();
    model->PairList[0].Name.clear(); // as a program that loaded a file without any setup has it
    EXPECT_EQ(pairName(*model, 0), "bye");
    EXPECT_EQ(pairName(*model, 3), "Carver - Dunn");
    EXPECT_EQ(pairName(*model, MaxPairs + 1), "");
    EXPECT_EQ(pairName(*model, -1), "");
}

namespace {

// Five pairs over two rounds of three boards, every score typed and the rounds scored by the
// engine, so the cards' figures can be checked against the IMP scale itself.
std::unique_ptr<EventModel> scoredEvent() {
    auto model = smallEvent(5, 2, 3, 6);
    // Pair 0 is the bye. One of the five pairs sits out each round at table 3, pair 5 in round 1
    // and pair 3 in round 2.
    const std::vector<std::vector<std::pair<int, int>>> draws{{{1, 2}, {3, 4}, {5, 0}},
                                                              {{4, 1}, {2, 5}, {3, 0}}};
    for (int r = 1; r <= 2; ++r) {
        seat(*model, r, draws[static_cast<std::size_t>(r - 1)]);
        RoundRec& round = model->RoundList[r];
        for (int t = 1; t <= 3; ++t) {
            for (int b = 1; b <= 3; ++b) {
                // Spreads the scores from -400 to 490, the same on each run: table 1, board 1,
                // round 1 gives 510 % 900 - 400 = 110. Table 3 gets scores too, although the bye
                // sits there, and the tests below expect no boards from it.
                round.RawScore[t][b] = (t * 170 + b * 290 + r * 50) % 900 - 400;
            }
        }
        // A round is scored first, then marked as done and current, and only then posted. Round 1
        // is complete before round 2, whose standings build on it.
        ScoreRound(*model, round);
        round.ScoresDone = true;
        model->CurrentRound = r;
        PostRoundResults(*model, r);
    }
    return model;
}

} // namespace

TEST(ScoreCard, EveryBoardFromThePairsOwnSideAddsUpToTheMatchAndTheStandings) {
    const auto model = scoredEvent();
    const PlacesByRound places = placesByRound(*model, 2);
    for (int p = 1; p <= 5; ++p) {
        const ScoreCard card = scoreCardOf(*model, p, 2, places);
        ASSERT_EQ(card.rounds.size(), 2u);
        VP total;
        for (const CardRound& line : card.rounds) {
            const RoundRec& round = model->RoundList[line.round];
            ASSERT_NE(line.table, 0);
            EXPECT_EQ(line.northSouth, round.NSPair[line.table] == p);
            total += line.vps;
            EXPECT_EQ(line.total, total);
            EXPECT_EQ(placeText(line.place), placeText(placesAfter(*model, line.round)[p]));
            if (line.sitsOut) {
                EXPECT_TRUE(line.opponent.isBye);
                EXPECT_TRUE(line.boards.empty());
                EXPECT_FALSE(line.imps.has_value());
                EXPECT_EQ(line.vps, VP(ByeVPs));
                // A round sat out has no boards to add up, but its VPs are already in total, since
                // the card's running total has to include them.
                continue;
            }
            EXPECT_EQ(line.opponent.pair, model->PairList[p].Opponent[line.round]);
            ASSERT_EQ(line.boards.size(), 3u);
            int imps = 0;
            for (const CardBoard& board : line.boards) {
                ASSERT_TRUE(board.score.has_value());
                // Score and datum are both from the pair's own side, so for East-West both signs
                // turn: 110 against a datum of 50 differs by 60, and -110 against -50 by -60.
                EXPECT_EQ(board.imps, IMPsFor(*board.score - board.datum)) << p;
                imps += board.imps;
            }
            EXPECT_EQ(line.imps, imps);
            EXPECT_EQ(line.imps, model->PairList[p].RoundIMPs[line.round]);
        }
    }
}

TEST(ScoreCard, PairFiveSatOutRoundOneAndPlayedEastWestInRoundTwo) {
    const auto model = scoredEvent();
    const ScoreCard card = scoreCardOf(*model, 5, 2, placesByRound(*model, 2));
    EXPECT_EQ(card.name, "Pair 5");
    EXPECT_TRUE(card.rounds[0].sitsOut);
    EXPECT_EQ(card.rounds[0].table, 3);
    EXPECT_EQ(card.rounds[1].table, 2);
    EXPECT_FALSE(card.rounds[1].northSouth);
    EXPECT_EQ(card.rounds[1].opponent.pair, 2);
    const RoundRec& two = model->RoundList[2];
    EXPECT_EQ(card.rounds[1].boards[0].board, two.FirstBoard);
    // Table 2, board 1 of round 2 was typed as 730 % 900 - 400 = 330 for North-South, so pair 5,
    // sitting East-West, sees -330.
    EXPECT_EQ(card.rounds[1].boards[0].score, -two.RawScore[2][1]);
    EXPECT_EQ(card.rounds[1].boards[0].datum, -two.Datum[1]);
}

TEST(Traveller, EveryTableThatPlayedTheBoardWithBothSidesIMPs) {
    const auto model = scoredEvent();
    const RoundRec& round = model->RoundList[2];
    for (int b = 1; b <= 3; ++b) {
        const Traveller traveller = travellerOf(*model, 2, b);
        // The board is asked for by its position in the round's set, counted from 1, and position
        // 1 is FirstBoard itself.
        EXPECT_EQ(traveller.board, round.FirstBoard + b - 1);
        EXPECT_EQ(traveller.datum, round.Datum[b]);
        ASSERT_EQ(traveller.lines.size(), 2u); // the bye's table played nothing
        for (const TravellerLine& line : traveller.lines) {
            EXPECT_EQ(line.ns, round.NSPair[line.table]);
            EXPECT_EQ(line.ew, round.EWPair[line.table]);
            ASSERT_TRUE(line.score.has_value());
            EXPECT_EQ(line.nsImps, IMPsFor(*line.score - traveller.datum));
            EXPECT_EQ(line.ewImps, -line.nsImps);
        }
    }
}
