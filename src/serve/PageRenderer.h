#pragma once

#include "publish/ResultWords.h"

#include <functional>
#include <string>

namespace quorvane {
struct EventModel;
}

namespace quorvane::serve {

// How the pages are made from the event: each function returns a whole HTML document.
struct PageRenderer {
    std::function<std::string(const EventModel&)> standings;
    std::function<std::string(const EventModel&, int round)> round;
    std::function<std::string(const EventModel&, int pair)> pair;
};

// The publishing layer's live pages, in the words given (English when none are).
PageRenderer publishedPages(const publish::ResultWords& words = {});

} // namespace quorvane::serve
