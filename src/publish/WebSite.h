#pragma once

// The web site of the event: a folder of self-contained pages (inline style, no script, nothing
// fetched from elsewhere) linked by relative links, the same pages as the live results, so a
// webmaster can upload the folder as it is.

#include "engine/Model.h"
#include "publish/ResultWords.h"

#include <functional>
#include <string>

namespace quorvane::publish {

// Takes one page of the site: its file name in the folder and its text. Throws to stop the site.
using SitePageSink = std::function<void(const std::string& fileName, const std::string& page)>;

// Hands every page of the site to sink: "index.html" (the standings), "round-R.html" for each
// round, "pair-P.html" (its score card, or for a long one the list of its parts
// "pair-P-card-N.html") for each pair, and "round-R-board-B.html" (its traveller) for each
// board of each scored round, B the board's number in the set.
void writeWebSite(const EventModel& model, const SitePageSink& sink, const ResultWords& words = {});

} // namespace quorvane::publish
