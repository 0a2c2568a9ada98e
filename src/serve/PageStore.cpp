/*
 * Guards one shared pointer with a mutex; readers copy it and a writer swaps it, so the lock is
 * held only briefly.
 */
#include "serve/PageStore.h"

namespace quorvane::serve {

std::shared_ptr<const SiteVersion> PageStore::current() const {
    const std::lock_guard lock(m_mutex);
    return m_current;
}

std::shared_ptr<const SiteVersion> PageStore::exchange(std::shared_ptr<const SiteVersion> version) {
    const std::lock_guard lock(m_mutex);
    m_current.swap(version);
    return version;
}

} // namespace quorvane::serve
