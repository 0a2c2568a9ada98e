/*
 * Hands the sink each page as it is made: the standings, then the rounds with the boards of those
 * scored, then the pairs' pages through sitePairPages.
 */
#include "publish/WebSite.h"

#include "publish/ResultPages.h"

#include <algorithm>

namespace quorvane::publish {

using html::Links;

void writeWebSite(const EventModel& model, const SitePageSink& sink, const ResultWords& words) {
    sink(html::standingsHref(Links::Site), standingsPage(model, Links::Site, words));
    const int rounds = std::clamp(model.NRoundsToPlay, 0, MaxRounds);
    for (int r = 1; r <= rounds; ++r) {
        // Every round has its page, drawn or not, so no link to one can lead nowhere.
        const RoundRec& round = model.RoundList[r];
        sink(html::roundHref(Links::Site, r), roundPage(model, r, Links::Site, words));
        if (!round.ScoresDone) {
            continue;
        }
        for (int b = 1; b <= std::clamp(model.NBdsPerRound, 0, MaxBoardsPerRound); ++b) {
            // b counts boards within the round, while the file is named by the number in the set:
            // with FirstBoard 17, b = 3 gives 19.
            sink(html::boardHref(Links::Site, r, round.FirstBoard + b - 1),
                 boardPage(model, r, b, Links::Site, words));
        }
    }
    // Worked out once here, as the pages of all pairs use it.
    const PlacesByRound places = placesByRound(model, lastScoredRound(model));
    for (int p = 1; p <= std::clamp(model.NPairs, 0, MaxPairs); ++p) {
        sitePairPages(model, p, places, sink, words);
    }
}

} // namespace quorvane::publish
