#pragma once

#include "serve/PageKey.h"
#include "serve/PageRenderer.h"
#include "serve/ServedPage.h"

#include <memory>
#include <mutex>
#include <vector>

namespace quorvane {
struct EventModel;
}

namespace quorvane::serve {

// Every page of one version of the event, made from one snapshot of it that nothing changes:
// a page is made the first time it is asked for and then kept, so that a save costs only the
// pages the phones open, and no page of one version is ever served beside another's. Safe to
// use from any number of threads; two asking for a page not yet made get the one made.
class SiteVersion {
public:
    SiteVersion(std::shared_ptr<const EventModel> event, PageRenderer renderer);

    // The page, made now when it has not been yet; null for a page the event does not have.
    // What making it throws (a lack of memory) goes to the caller, and the next request tries
    // again.
    std::shared_ptr<const ServedPage> page(const PageKey& key) const;
    const EventModel& event() const { return *m_event; }

private:
    struct Slot {
        std::mutex making; // held while the page is made, by the one thread that makes it
        std::shared_ptr<const ServedPage> page;
    };

    // The slot of the page, or null beyond the event's rounds and pairs.
    Slot* slot(const PageKey& key) const;
    std::shared_ptr<const ServedPage> make(const PageKey& key) const;

    std::shared_ptr<const EventModel> m_event;
    PageRenderer m_renderer;
    int m_rounds;
    int m_pairs;
    mutable std::vector<Slot> m_slots; // the standings, then the rounds, then the pairs
};

} // namespace quorvane::serve
