#include "serve/PageStore.h"

#include <QMutexLocker>

namespace quorvane::serve {

namespace {

template <typename Pages> auto* numbered(Pages& pages, int number) {
    return number < 1 || number > pages.size() ? nullptr : &pages[number - 1];
}

} // namespace

template <typename Store> auto* PageStore::slot(Store& store, const PageKey& key) {
    switch (key.kind) {
    case PageKey::Kind::Round:
        return numbered(store.m_rounds, key.number);
    case PageKey::Kind::Pair:
        return numbered(store.m_pairs, key.number);
    case PageKey::Kind::Standings:
        break;
    }
    return store.m_hasStandings ? &store.m_standings : nullptr;
}

PageStore::Lookup PageStore::find(const PageKey& key) const {
    QMutexLocker lock(&m_mutex);
    const auto* page = slot(*this, key);
    if (page == nullptr) {
        return {};
    }
    if (!page->has_value()) {
        return {Status::NotReady, {}};
    }
    return {Status::Ready, **page};
}

void PageStore::reshape(int rounds, int pairs) {
    QMutexLocker lock(&m_mutex);
    m_hasStandings = true;
    m_rounds.resize(std::max(rounds, 0));
    m_pairs.resize(std::max(pairs, 0));
}

void PageStore::put(const PageKey& key, CachedPage page) {
    std::optional<CachedPage> replaced(std::move(page));
    QMutexLocker lock(&m_mutex);
    if (auto* target = slot(*this, key)) {
        target->swap(replaced);
    }
    lock.unlock();
    // The page replaced, a megabyte at the largest event, is freed here, outside the lock the
    // server's lookups wait for.
}

void PageStore::clear() {
    QMutexLocker lock(&m_mutex);
    m_hasStandings = false;
    m_standings.reset();
    m_rounds.clear();
    m_pairs.clear();
}

} // namespace quorvane::serve
