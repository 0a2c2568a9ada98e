#pragma once

#include "engine/Model.h"
#include "publish/ResultWords.h"

#include <string>

namespace quorvane::publish {

// The web page of the whole event as it stood after round r: one self-contained UTF-8 HTML5
// document (its style inline, no script, nothing fetched from elsewhere) with the standings
// after round r and every round 1..r with its matches and datums. r is a scored round of the
// event, 1..NRoundsToPlay. An event too large for one page to stay quick (more than 16000
// pairs times rounds) gets its standings alone and a note naming the web site export.
std::string eventWebPage(const EventModel& model, int r, const ResultWords& words = {});

} // namespace quorvane::publish
