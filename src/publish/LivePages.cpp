/*
 * Writes the live server's pages by handing each request to the shared page functions with live
 * links; the pair page also gets the places by round up to the last scored one.
 */
#include "publish/LivePages.h"

#include "publish/ResultPages.h"

namespace quorvane::publish {

std::string liveStandingsPage(const EventModel& model, const ResultWords& words) {
    return standingsPage(model, html::Links::Live, words);
}

std::string liveRoundPage(const EventModel& model, int round, const ResultWords& words) {
    return roundPage(model, round, html::Links::Live, words);
}

std::string livePairPage(const EventModel& model, int pair, const ResultWords& words) {
    return pairPage(model, pair, html::Links::Live, placesByRound(model, lastScoredRound(model)),
                    words);
}

} // namespace quorvane::publish
