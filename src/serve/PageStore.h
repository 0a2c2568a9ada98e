#pragma once

#include "serve/SiteVersion.h"

#include <memory>
#include <mutex>

namespace quorvane::serve {

// The version of the event's pages being served, shared between the thread that owns the event
// (which puts in each new version whole) and the server's threads, which take the version of
// the moment for each request. A version replaced stays alive as long as a request still holds
// it.
class PageStore {
public:
    // Null until a version is put in, and after clear.
    std::shared_ptr<const SiteVersion> current() const;
    void put(std::shared_ptr<const SiteVersion> version) { exchange(std::move(version)); }
    // Puts in the version and returns the one it replaces, for the caller to let go of.
    std::shared_ptr<const SiteVersion> exchange(std::shared_ptr<const SiteVersion> version);
    void clear() { put(nullptr); }

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const SiteVersion> m_current;
};

} // namespace quorvane::serve
