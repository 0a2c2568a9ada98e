#include "serve/PageStore.h"

namespace quorvane::serve {

std::shared_ptr<const SiteVersion> PageStore::current() const {
    const std::lock_guard lock(m_mutex);
    return m_current;
}

void PageStore::put(std::shared_ptr<const SiteVersion> version) {
    {
        const std::lock_guard lock(m_mutex);
        m_current.swap(version);
    }
    // The version replaced, its snapshot and its pages, is let go here, outside the lock the
    // server's requests wait for.
}

} // namespace quorvane::serve
