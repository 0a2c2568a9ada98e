/*
 * Reads the event model, without changing it, into plain values that pages and sheets can be
 * written from. Standings and places come from one sort of the pairs by standsAbove, with ties
 * read from the Place values; rounds, cards and travellers are read from the round records.
 * lastScoredRound gives the round that callers pass on as their limit, and placesByRound has to
 * run before scoreCardOf, which looks places up in its result. Loops over pairs, tables and boards
 * are held to the model's array limits.
 */
#include "publish/ResultsView.h"

#include "engine/Draw.h"
#include "engine/FilledText.h"
#include "engine/PairRulings.h"
#include "engine/Scoring.h"

#include <algorithm>
#include <numeric>

namespace quorvane::publish {

namespace {

// Pairs 1..NPairs in the standing order after round r.
std::vector<int> standingOrder(const EventModel& model, int r) {
    // The clamp keeps a count outside 0..MaxPairs from sizing the list. std::sort promises no
    // order between pairs that standsAbove ranks neither way, so any tie-break has to come from
    // standsAbove itself.
    std::vector<int> order(static_cast<std::size_t>(std::clamp(model.NPairs, 0, MaxPairs)));
    std::iota(order.begin(), order.end(), 1);
    std::sort(order.begin(), order.end(),
              [&](int p, int q) { return standsAbove(model, r, p, q); });
    return order;
}

// The value is a double and is compared exactly, so two pairs tie only on identical values.
double placeOf(const EventModel& model, int pair, int r) {
    return model.PairList[pair].Place[r];
}

// The places of the pairs in standing order. A run of pairs on the same Place shares the
// position of its first; a place that is not a number equals no other.
std::vector<StandingPlace> placesInOrder(const EventModel& model, const std::vector<int>& order,
                                         int r) {
    std::vector<StandingPlace> places(order.size());
    std::size_t start = 0;
    while (start < order.size()) {
        // end starts one past start, so the loop moves on even when a Place equals nothing, itself
        // included. Tied pairs must be neighbours in order to be found. Places 1, 2, 2, 4 make
        // runs of one, two and one pairs, shown as 1, 2=, 2= and 4.
        std::size_t end = start + 1;
        while (end < order.size() &&
               placeOf(model, order[end], r) == placeOf(model, order[start], r)) {
            ++end;
        }
        const StandingPlace place{static_cast<int>(start) + 1, end - start > 1};
        std::fill(places.begin() + static_cast<std::ptrdiff_t>(start),
                  places.begin() + static_cast<std::ptrdiff_t>(end), place);
        start = end;
    }
    return places;
}

// Tests against NPairs and not MaxPairs: a number the model has room for but the event does not
// use is no event pair.
bool isEventPair(const EventModel& model, int pair) {
    return pair >= 1 && pair <= model.NPairs;
}

// Looks at one seat with its opponent, since the opponent being pair 0 is what makes a side sit
// out. inEvent is tested before PairList is read for results, so the bye never has IMPs or VPs.
MatchSide sideOf(const EventModel& model, int pair, int opponent, int r, bool scored) {
    MatchSide side{pair,        pairName(model, pair), isEventPair(model, pair),
                   pair == 0,   opponent == 0,         std::nullopt,
                   std::nullopt};
    if (scored && side.inEvent) {
        if (!side.sitsOut) {
            side.imps = model.PairList[pair].RoundIMPs[r];
        }
        side.vps = AdjustedRoundVPs(model.PairList[pair], r);
    }
    return side;
}

int tablesOf(const EventModel& model) {
    return std::clamp(model.NTables, 0, MaxTables);
}

int boardsOf(const EventModel& model) {
    return std::clamp(model.NBdsPerRound, 0, MaxBoardsPerRound);
}

// The table of round r where the pair sits; 0 when it sits at none.
int tableOf(const EventModel& model, const RoundRec& round, int pair) {
    // Tables count from 1, which leaves 0 free to mean that the pair was not found.
    for (int t = 1; t <= tablesOf(model); ++t) {
        if (round.NSPair[t] == pair || round.EWPair[t] == pair) {
            return t;
        }
    }
    return 0;
}

std::vector<CardBoard> cardBoards(const EventModel& model, const RoundRec& round, int t,
                                  bool northSouth) {
    std::vector<CardBoard> boards;
    // Scores and datums are stored from North-South's side, so East-West sees them negated: 420
    // against a datum of 300 becomes -420 against -300. IMPs are stored for both sides and are
    // picked, not negated.
    const int sign = northSouth ? 1 : -1;
    for (int b = 1; b <= boardsOf(model); ++b) {
        const int score = round.RawScore[t][b];
        // The score is compared with MissingScore before the sign is applied, as a negated marker
        // would no longer match. With FirstBoard 9, position 3 is board 11.
        boards.push_back({round.FirstBoard + b - 1,
                          score == MissingScore ? std::nullopt : std::optional<int>(sign * score),
                          sign * round.Datum[b],
                          northSouth ? round.NSImps[t][b] : round.EWImps[t][b]});
    }
    return boards;
}

} // namespace

int lastScoredRound(const EventModel& model) {
    const int rounds = std::min(model.NRoundsToPlay, MaxRounds);
    int r = 0;
    // The limit is tested before the round is read, so r + 1 stays within MaxRounds. With rounds
    // 1, 2 and 4 scored the result is 2.
    while (r < rounds && model.RoundList[r + 1].ScoresDone) {
        ++r;
    }
    return r;
}

std::string placeText(const StandingPlace& place) {
    return std::to_string(place.position) + (place.shared ? "=" : "");
}

std::vector<StandingPlace> placesAfter(const EventModel& model, int r) {
    const std::vector<int> order = standingOrder(model, r);
    const std::vector<StandingPlace> inOrder = placesInOrder(model, order, r);
    // Turns the list from standing order to pair number: if pair 3 stands first, the first place
    // goes to byPair[3]. The extra entry lets pair numbers serve as indexes without a shift.
    std::vector<StandingPlace> byPair(order.size() + 1);
    for (std::size_t i = 0; i < order.size(); ++i) {
        byPair[static_cast<std::size_t>(order[i])] = inOrder[i];
    }
    return byPair;
}

std::vector<Standing> standingsAfter(const EventModel& model, int r) {
    const std::vector<int> order = standingOrder(model, r);
    const std::vector<StandingPlace> places = placesInOrder(model, order, r);
    const bool adjusted = AnyAdjustments(model);
    std::vector<Standing> standings;
    standings.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Pair& pair = model.PairList[order[i]];
        // A pair is marked withdrawn when PlaysIn denies it round r + 1, even if it played in
        // round r.
        Standing row{placeText(places[i]), order[i],    pair.Name, !PlaysIn(pair, r + 1), {},
                     VPsToDate(pair, r),   std::nullopt};
        // Set for all pairs once any pair has an adjustment, so the column has a value in every
        // row.
        if (adjusted) {
            row.adjustments = AdjustmentsToDate(pair, r);
        }
        for (int round = 1; round <= r; ++round) {
            // These VPs already hold the adjustments, so the separate figure explains them and
            // must not be added again.
            row.roundVPs.push_back(AdjustedRoundVPs(pair, round));
        }
        standings.push_back(std::move(row));
    }
    return standings;
}

std::string standingName(const Standing& standing, const ResultWords& words) {
    return standing.withdrawn ? fill(words.withdrawn, {standing.name}) : standing.name;
}

RoundView roundResults(const EventModel& model, int r) {
    const RoundRec& round = model.RoundList[r];
    RoundView view{r, round.DrawDone, round.ScoresDone, {}, {}};
    // Drawn and scored are tested apart: a round that is drawn but not scored lists its matches
    // without IMPs, VPs or datums.
    if (view.drawn) {
        const int tables = tablesOf(model);
        view.matches.reserve(static_cast<std::size_t>(tables));
        for (int t = 1; t <= tables; ++t) {
            const int ns = round.NSPair[t];
            const int ew = round.EWPair[t];
            // The two calls swap pair and opponent, so each side learns whether the other is the
            // bye.
            view.matches.push_back(
                {t, sideOf(model, ns, ew, r, view.scored), sideOf(model, ew, ns, r, view.scored)});
        }
    }
    if (view.scored) {
        for (int b = 1; b <= boardsOf(model); ++b) {
            view.datums.push_back({round.FirstBoard + b - 1, round.Datum[b]});
        }
    }
    return view;
}

std::string pairName(const EventModel& model, int pair) {
    if (pair == 0) {
        return "bye";
    }
    // The limit is MaxPairs, so a pair beyond NPairs still gets the name the model holds for it.
    return pair > 0 && pair <= MaxPairs ? model.PairList[pair].Name : std::string();
}

PlacesByRound placesByRound(const EventModel& model, int last) {
    // Starts with an empty row for round 0, so that places[r] is round r; three rounds give four
    // rows.
    PlacesByRound places(1);
    for (int r = 1; r <= std::clamp(last, 0, MaxRounds); ++r) {
        places.push_back(placesAfter(model, r));
    }
    return places;
}

ScoreCard scoreCardOf(const EventModel& model, int pair, int last, const PlacesByRound& places) {
    const int p = std::clamp(pair, 0, MaxPairs);
    ScoreCard card{p, pairName(model, p), {}};
    // Rounds without a row in places are dropped: four rows allow rounds 1 to 3. places needs at
    // least its row 0, since std::clamp requires an upper bound no lower than the lower one.
    const int rounds = std::clamp(last, 0, static_cast<int>(places.size()) - 1);
    for (int r = 1; r <= rounds; ++r) {
        const RoundRec& round = model.RoundList[r];
        CardRound line;
        line.round = r;
        // VPs, total and place are filled in before the table is looked up, so a pair that sat at
        // no table still has them on its card.
        line.vps = AdjustedRoundVPs(model.PairList[p], r);
        line.total = VPsToDate(model.PairList[p], r);
        const auto& after = places[static_cast<std::size_t>(r)];
        // Rows are sized by the number of pairs in the event; a pair beyond that keeps position 0.
        if (static_cast<std::size_t>(p) < after.size()) {
            line.place = after[static_cast<std::size_t>(p)];
        }
        line.table = tableOf(model, round, p);
        if (line.table != 0) {
            line.northSouth = round.NSPair[line.table] == p;
            const int opponent =
                line.northSouth ? round.EWPair[line.table] : round.NSPair[line.table];
            line.opponent = sideOf(model, opponent, p, r, true);
            line.sitsOut = opponent == 0;
            // Against the bye the table and side are kept, but boards stays empty and imps without
            // a value, which the card's writer relies on to print a single row.
            if (!line.sitsOut) {
                line.boards = cardBoards(model, round, line.table, line.northSouth);
                line.imps = model.PairList[p].RoundIMPs[r];
            }
        }
        card.rounds.push_back(std::move(line));
    }
    return card;
}

Traveller travellerOf(const EventModel& model, int r, int b) {
    const RoundRec& round = model.RoundList[std::clamp(r, 0, MaxRounds)];
    // Board positions count from 1, so a position of 0 or less reads the first board.
    const int position = std::clamp(b, 1, MaxBoardsPerRound);
    Traveller traveller{r, round.FirstBoard + position - 1, round.Datum[position], {}};
    for (int t = 1; t <= tablesOf(model); ++t) {
        // Bye tables are skipped, so there can be fewer lines than tables and a line must be
        // matched by its table number, not its index.
        if (!IsByeTable(round, t)) {
            const int score = round.RawScore[t][position];
            traveller.lines.push_back(
                {t, round.NSPair[t], round.EWPair[t],
                 score == MissingScore ? std::nullopt : std::optional<int>(score),
                 round.NSImps[t][position], round.EWImps[t][position]});
        }
    }
    return traveller;
}

} // namespace quorvane::publish
