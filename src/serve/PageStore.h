#pragma once

#include "serve/CachedPage.h"
#include "serve/PageKey.h"

#include <QList>
#include <QMutex>
#include <optional>

namespace quorvane::serve {

// The pages of the event as last generated, shared between the thread that generates them (the
// window's, which alone reads the event) and the server's thread, which only ever sees whole
// pages. A page stays as it was until its new version replaces it.
class PageStore {
public:
    enum class Status {
        NoSuchPage, // beyond the event's rounds or pairs
        NotReady,   // belongs to the event but has not been generated yet
        Ready,
    };
    struct Lookup {
        Status status = Status::NoSuchPage;
        CachedPage page;
    };

    Lookup find(const PageKey& key) const;

    // Which pages exist: the standings, rounds 1..rounds and pairs 1..pairs. Pages that remain
    // keep their last version; pages beyond are dropped.
    void reshape(int rounds, int pairs);
    // Replaces a page; a page beyond the present shape is ignored.
    void put(const PageKey& key, CachedPage page);
    // No page exists any more.
    void clear();

private:
    // The place of the page in this store, or null for a page beyond its shape; const or not
    // as the store is.
    template <typename Store> static auto* slot(Store& store, const PageKey& key);

    mutable QMutex m_mutex;
    bool m_hasStandings = false;
    std::optional<CachedPage> m_standings;
    QList<std::optional<CachedPage>> m_rounds; // round r at r - 1
    QList<std::optional<CachedPage>> m_pairs;  // pair p at p - 1
};

} // namespace quorvane::serve
