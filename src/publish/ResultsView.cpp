#include "publish/ResultsView.h"

#include "engine/Draw.h"
#include "engine/PairRulings.h"

#include <algorithm>
#include <numeric>

namespace quorvane::publish {

namespace {

// Pairs 1..NPairs in the standing order after round r.
std::vector<int> standingOrder(const EventModel& model, int r) {
    std::vector<int> order(static_cast<std::size_t>(std::clamp(model.NPairs, 0, MaxPairs)));
    std::iota(order.begin(), order.end(), 1);
    std::sort(order.begin(), order.end(),
              [&](int p, int q) { return standsAbove(model, r, p, q); });
    return order;
}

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

bool isEventPair(const EventModel& model, int pair) {
    return pair >= 1 && pair <= model.NPairs;
}

MatchSide sideOf(const EventModel& model, int pair, int r, bool scored) {
    MatchSide side{pair, pairName(model, pair), isEventPair(model, pair), std::nullopt,
                   std::nullopt};
    if (scored && side.inEvent) {
        side.imps = model.PairList[pair].RoundIMPs[r];
        side.vps = AdjustedRoundVPs(model.PairList[pair], r);
    }
    return side;
}

} // namespace

int lastScoredRound(const EventModel& model) {
    const int rounds = std::min(model.NRoundsToPlay, MaxRounds);
    int r = 0;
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
    std::vector<StandingPlace> byPair(order.size() + 1);
    for (std::size_t i = 0; i < order.size(); ++i) {
        byPair[static_cast<std::size_t>(order[i])] = inOrder[i];
    }
    return byPair;
}

std::vector<Standing> standingsAfter(const EventModel& model, int r) {
    const std::vector<int> order = standingOrder(model, r);
    const std::vector<StandingPlace> places = placesInOrder(model, order, r);
    std::vector<Standing> standings;
    standings.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Pair& pair = model.PairList[order[i]];
        Standing row{placeText(places[i]), order[i], pair.Name, {}, VPsToDate(pair, r)};
        for (int round = 1; round <= r; ++round) {
            row.roundVPs.push_back(AdjustedRoundVPs(pair, round));
        }
        standings.push_back(std::move(row));
    }
    return standings;
}

RoundView roundResults(const EventModel& model, int r) {
    const RoundRec& round = model.RoundList[r];
    RoundView view{r, round.DrawDone, round.ScoresDone, {}, {}};
    if (view.drawn) {
        const int tables = std::clamp(model.NTables, 0, MaxTables);
        view.matches.reserve(static_cast<std::size_t>(tables));
        for (int t = 1; t <= tables; ++t) {
            view.matches.push_back({t, sideOf(model, round.NSPair[t], r, view.scored),
                                    sideOf(model, round.EWPair[t], r, view.scored)});
        }
    }
    if (view.scored) {
        const int boards = std::clamp(model.NBdsPerRound, 0, MaxBoardsPerRound);
        for (int b = 1; b <= boards; ++b) {
            view.datums.push_back({round.FirstBoard + b - 1, round.Datum[b]});
        }
    }
    return view;
}

std::string pairName(const EventModel& model, int pair) {
    if (pair == 0) {
        return "Phantom";
    }
    return pair > 0 && pair <= MaxPairs ? model.PairList[pair].Name : std::string();
}

} // namespace quorvane::publish
