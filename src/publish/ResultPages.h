#pragma once

// The pages of the event's results, each a complete UTF-8 HTML5 document laid out for a phone
// first, with every name escaped: the standings, a round's matches, a pair's score card and a
// board's traveller. The live server serves them, reloading every 30 seconds, and the web site
// export writes them into a folder; only where their links lead differs. Their words are those
// handed in, English when none are.

#include "engine/Model.h"
#include "publish/Html.h"
#include "publish/ResultsView.h"
#include "publish/WebSite.h"

#include <string>

namespace quorvane::publish {

// The standings after the last scored round (places with ties, names, VPs by round, total) and
// the draw of the current round once it is set (table, NS pair, EW pair).
std::string standingsPage(const EventModel& model, html::Links links,
                          const ResultWords& words = {});

// That round's matches with IMPs and VPs, and the board datums, or its draw before it is
// scored. The caller keeps round within 1..NRoundsToPlay.
std::string roundPage(const EventModel& model, int round, html::Links links,
                      const ResultWords& words = {});

// Where the pair plays next, each round's opponent, IMPs, VPs, running total and place with a
// small chart of the place by round, and its score card: every board's score, datum and IMPs.
// places comes from placesByRound(model, lastScoredRound(model)). The caller keeps pair within
// 1..NPairs.
std::string pairPage(const EventModel& model, int pair, html::Links links,
                     const PlacesByRound& places, const ResultWords& words = {});

// The pair's pages in the web site: its page, and, when its score card has more than 1024
// board lines, the card in parts of whole rounds, each a page ("pair-P-card-N.html") that the
// pair's page lists.
void sitePairPages(const EventModel& model, int pair, const PlacesByRound& places,
                   const SitePageSink& sink, const ResultWords& words = {});

// Board position b of scored round r across the room: every table's score, the datum and both
// sides' IMPs.
std::string boardPage(const EventModel& model, int round, int b, html::Links links,
                      const ResultWords& words = {});

} // namespace quorvane::publish
