/*
 * Makes the pages of one event snapshot on demand and keeps them. page() finds the slot for a key,
 * locks that slot alone and calls make() if it is still empty, so different pages can be made at
 * the same time while a second request for the same page waits for the first.
 */
#include "serve/SiteVersion.h"

#include "engine/Model.h"

#include <algorithm>

namespace quorvane::serve {

namespace {

// The counts the pages are made for, kept within the model's storage whatever it holds.
int roundsOf(const EventModel& model) {
    return std::clamp(model.NRoundsToPlay, 0, MaxRounds);
}
int pairsOf(const EventModel& model) {
    return std::clamp(model.NPairs, 0, MaxPairs);
}

} // namespace

// The initialisers follow the order of declaration: the counts read m_event, and the slots need
// the counts. A slot holds a mutex and cannot be moved, so the vector gets its full size here.
SiteVersion::SiteVersion(std::shared_ptr<const EventModel> event, PageRenderer renderer)
    : m_event(std::move(event)), m_renderer(std::move(renderer)), m_rounds(roundsOf(*m_event)),
      m_pairs(pairsOf(*m_event)), m_slots(static_cast<std::size_t>(1 + m_rounds + m_pairs)) {}

SiteVersion::Slot* SiteVersion::slot(const PageKey& key) const {
    const auto at = [this](int index) { return &m_slots[static_cast<std::size_t>(index)]; };
    switch (key.kind) {
    case PageKey::Kind::Round:
        return key.number >= 1 && key.number <= m_rounds ? at(key.number) : nullptr;
    case PageKey::Kind::Pair:
        // With 8 rounds, round 3 is at 3 and pair 5 at 13.
        return key.number >= 1 && key.number <= m_pairs ? at(m_rounds + key.number) : nullptr;
    case PageKey::Kind::Standings:
        break;
    }
    return at(0);
}

std::shared_ptr<const ServedPage> SiteVersion::make(const PageKey& key) const {
    switch (key.kind) {
    case PageKey::Kind::Round:
        return std::make_shared<ServedPage>(cachedPage(m_renderer.round(*m_event, key.number)));
    case PageKey::Kind::Pair:
        return std::make_shared<ServedPage>(cachedPage(m_renderer.pair(*m_event, key.number)));
    case PageKey::Kind::Standings:
        break;
    }
    return std::make_shared<ServedPage>(cachedPage(m_renderer.standings(*m_event)));
}

std::shared_ptr<const ServedPage> SiteVersion::page(const PageKey& key) const {
    Slot* found = slot(key);
    if (found == nullptr) {
        return nullptr;
    }
    const std::lock_guard lock(found->making);
    if (!found->page) {
        // If this throws, the slot stays empty and the lock is released.
        found->page = make(key);
    }
    return found->page;
}

} // namespace quorvane::serve
