/*
 * Binds the publishing layer's three page functions to one choice of words.
 */
#include "serve/PageRenderer.h"

#include "publish/LivePages.h"

namespace quorvane::serve {

PageRenderer publishedPages(const publish::ResultWords& words) {
    // Each function keeps its own copy of the words, since the reference may be to a default
    // argument that ends with the call.
    return {[words](const EventModel& model) { return publish::liveStandingsPage(model, words); },
            [words](const EventModel& model, int round) {
                return publish::liveRoundPage(model, round, words);
            },
            [words](const EventModel& model, int pair) {
                return publish::livePairPage(model, pair, words);
            }};
}

} // namespace quorvane::serve
