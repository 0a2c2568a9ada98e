#pragma once

// The event's results as a reader of published results sees them: the standings after a round
// with places and ties, each round's matches with both sides' IMPs and VPs, and the boards'
// datums. Every web page and export is written from these, so they all agree.

#include "engine/Model.h"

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
    std::vector<VP> roundVPs; // rounds 1..r, adjustments included
    VP total;
};

// Pairs 1..NPairs in the standing order after round r (1..MaxRounds).
std::vector<Standing> standingsAfter(const EventModel& model, int r);

// One side of a match: the pair seated there and, once the round is scored, what it took from
// the match. A side that is no pair of the event (the phantom) takes nothing.
struct MatchSide {
    int pair = 0;
    std::string name;
    bool inEvent = false; // one of pairs 1..NPairs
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

// The name a pair number is shown with: "Phantom" for pair 0, the pair's name for any other pair
// the model holds, nothing beyond.
std::string pairName(const EventModel& model, int pair);

} // namespace quorvane::publish
