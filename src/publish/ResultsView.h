#pragma once

// The event's results as a reader of published results sees them: the standings after a round
// with places and ties, each round's matches with both sides' IMPs and VPs, and the boards'
// datums. Every web page and export is written from these, so they all agree.

#include "engine/Model.h"
#include "publish/ResultWords.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane::publish {

// The last round of the unbroken run of scored rounds from round 1; 0 when round 1 is not
// scored. A later round scored after a gap is left out, as the standings after it would count
// the unscored round as nothing; the draw basis dialog offers the same rounds.
int lastScoredRound(const EventModel& model);

// A pair's place in the standing order: one more than the number of pairs on a lower
// Place[r], shared when another pair has the same Place[r].
struct StandingPlace {
    int position = 0;
    bool shared = false;
};

// A place as the standings show it: "3" alone at third, "3=" when it shares third.
std::string placeText(const StandingPlace& place);

// The place of every pair after round r, indexed by pair number (index 0 unused).
std::vector<StandingPlace> placesAfter(const EventModel& model, int r);

struct Standing {
    std::string place;
    int pair = 0;
    std::string name;
    bool withdrawn = false;   // plays no round after r
    std::vector<VP> roundVPs; // rounds 1..r, adjustments included
    VP total;
    // The adjustments of rounds 1..r added up, where the event has any adjustment.
    std::optional<VP> adjustments;
};

// Pairs 1..NPairs in the standing order after round r (1..MaxRounds).
std::vector<Standing> standingsAfter(const EventModel& model, int r);

// The standing's name as the standings show it: a pair that plays no more marked withdrawn.
std::string standingName(const Standing& standing, const ResultWords& words);

// One side of a match: the pair seated there and, once the round is scored, what it took from
// the match. A side that is no pair of the event (the bye) takes nothing; the pair seated
// against the bye played nothing, so it has no IMPs, only the bye's VPs.
struct MatchSide {
    int pair = 0;
    std::string name;
    bool inEvent = false; // one of pairs 1..NPairs
    bool isBye = false;   // pair 0: nobody sits there
    bool sitsOut = false; // seated against the bye
    std::optional<int> imps;
    std::optional<VP> vps; // adjustment included
};

struct Match {
    int table = 0;
    MatchSide ns;
    MatchSide ew;
};

struct BoardDatum {
    int board = 0; // the board's number in the set
    int datum = 0;
};

struct RoundView {
    int number = 0;
    bool drawn = false;
    bool scored = false;
    std::vector<Match> matches;     // when drawn: tables 1..NTables
    std::vector<BoardDatum> datums; // when scored: board positions 1..NBdsPerRound
};

// Round r (1..MaxRounds) as it stands.
RoundView roundResults(const EventModel& model, int r);

// The name a pair number is shown with: "bye" for pair 0, the pair's name for any other pair
// the model holds, nothing beyond.
std::string pairName(const EventModel& model, int pair);

// Every pair's place after each round 1..last: entry [r][pair], row 0 and column 0 unused.
// Worked out once for pages that show many pairs' progress.
using PlacesByRound = std::vector<std::vector<StandingPlace>>;
PlacesByRound placesByRound(const EventModel& model, int last);

// One board as a pair's score card shows it, from the pair's own side: its score and the
// datum with the sign of that side, and the IMPs it took. A score not typed has no value.
struct CardBoard {
    int board = 0;
    std::optional<int> score;
    int datum = 0;
    int imps = 0;
};

// A pair's round on its score card. A pair seated at no table has table 0 and nothing else.
struct CardRound {
    int round = 0;
    int table = 0;
    bool northSouth = true;
    MatchSide opponent;
    bool sitsOut = false; // against the bye: no boards, the bye's VPs
    std::vector<CardBoard> boards;
    std::optional<int> imps;
    VP vps;
    VP total; // VPs to date
    StandingPlace place;
};

struct ScoreCard {
    int pair = 0;
    std::string name;
    std::vector<CardRound> rounds; // 1..last
};

// Pair (1..NPairs) over rounds 1..last, all scored, with places from placesByRound(model, last).
ScoreCard scoreCardOf(const EventModel& model, int pair, int last, const PlacesByRound& places);

// One table's result on a board: North-South's score and each side's IMPs.
struct TravellerLine {
    int table = 0;
    int ns = 0;
    int ew = 0;
    std::optional<int> score; // none when not typed
    int nsImps = 0;
    int ewImps = 0;
};

// A board of a round across the room: every table where it was played, the bye's left out.
struct Traveller {
    int round = 0;
    int board = 0; // its number in the set
    int datum = 0;
    std::vector<TravellerLine> lines;
};

// Board position b (1..NBdsPerRound) of scored round r.
Traveller travellerOf(const EventModel& model, int r, int b);

} // namespace quorvane::publish
