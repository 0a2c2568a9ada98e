#include "serve/PageRenderer.h"

#include "publish/LivePages.h"

namespace quorvane::serve {

PageRenderer publishedPages() {
    return {publish::liveStandingsPage, publish::liveRoundPage, publish::livePairPage};
}

} // namespace quorvane::serve
