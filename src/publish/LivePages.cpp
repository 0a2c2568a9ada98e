#include "publish/LivePages.h"

#include "publish/ResultPages.h"

namespace quorvane::publish {

std::string liveStandingsPage(const EventModel& model) {
    return standingsPage(model, html::Links::Live);
}

std::string liveRoundPage(const EventModel& model, int round) {
    return roundPage(model, round, html::Links::Live);
}

std::string livePairPage(const EventModel& model, int pair) {
    return pairPage(model, pair, html::Links::Live, placesByRound(model, lastScoredRound(model)));
}

} // namespace quorvane::publish
