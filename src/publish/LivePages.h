#pragma once

// The pages served live to the players' phones: each a complete UTF-8 HTML5 document that
// reloads itself every 30 seconds, laid out for a phone first, with every name escaped and links
// between the pages (/round/N, /pair/P).

#include "engine/Model.h"
#include "publish/ResultWords.h"

#include <string>

namespace quorvane::publish {

// "/": the standings after the last scored round (places with ties, names, VPs by round, total)
// and the draw of the current round once it is set (table, NS pair, EW pair).
std::string liveStandingsPage(const EventModel& model, const ResultWords& words = {});

// "/round/N": that round's matches with IMPs and VPs, and the board datums. The caller keeps
// round within 1..NRoundsToPlay.
std::string liveRoundPage(const EventModel& model, int round, const ResultWords& words = {});

// "/pair/P": each round's opponent, IMPs, VPs, running total and place, with a small inline SVG
// chart of the pair's place by round, and its score card. The caller keeps pair within
// 1..NPairs.
std::string livePairPage(const EventModel& model, int pair, const ResultWords& words = {});

} // namespace quorvane::publish
