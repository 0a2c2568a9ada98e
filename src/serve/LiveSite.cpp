#include "serve/LiveSite.h"

#include "engine/Model.h"
#include "serve/PageStore.h"

#include <QElapsedTimer>
#include <algorithm>
#include <chrono>

namespace quorvane::serve {

namespace {

// How long one slice may go on making pages before the event loop gets its turn; a slice
// always makes at least one page, so the longest stall is this plus the dearest page.
constexpr std::chrono::nanoseconds SliceBudget = std::chrono::milliseconds(2);

// The counts the pages are made for, kept within the model's storage whatever it holds.
int roundsOf(const EventModel& model) {
    return std::clamp(model.NRoundsToPlay, 0, MaxRounds);
}
int pairsOf(const EventModel& model) {
    return std::clamp(model.NPairs, 0, MaxPairs);
}

} // namespace

LiveSite::LiveSite(const EventModel& model, PageStore& store, PageRenderer renderer,
                   QObject* parent)
    : QObject(parent), m_model(model), m_store(store), m_renderer(std::move(renderer)) {
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    m_slice.callOnTimeout(this, &LiveSite::regenerateSlice);
}

void LiveSite::activate() {
    m_active = true;
    modelChanged();
}

void LiveSite::deactivate() {
    m_active = false;
    m_slice.stop();
    m_due.clear();
    m_next = 0;
    m_store.clear();
}

void LiveSite::modelChanged() {
    if (!m_active) {
        return;
    }
    m_restart = true;
    m_slice.start();
}

void LiveSite::startPass() {
    m_restart = false;
    const int rounds = roundsOf(m_model);
    const int pairs = pairsOf(m_model);
    m_store.reshape(rounds, pairs);
    m_due.clear();
    m_due.push_back({PageKey::Kind::Standings, 0});
    for (int r = 1; r <= rounds; ++r) {
        m_due.push_back({PageKey::Kind::Round, r});
    }
    for (int p = 1; p <= pairs; ++p) {
        m_due.push_back({PageKey::Kind::Pair, p});
    }
    m_next = 0;
}

void LiveSite::regenerateSlice() {
    if (m_restart) {
        startPass();
    }
    QElapsedTimer clock;
    clock.start();
    do {
        regenerate(m_due[m_next++]);
    } while (m_next < m_due.size() && std::chrono::nanoseconds(clock.nsecsElapsed()) < SliceBudget);
    if (m_next < m_due.size()) {
        m_slice.start();
    } else {
        emit siteCurrent();
    }
}

void LiveSite::regenerate(const PageKey& key) {
    switch (key.kind) {
    case PageKey::Kind::Standings:
        m_store.put(key, cachedPage(m_renderer.standings(m_model)));
        break;
    case PageKey::Kind::Round:
        m_store.put(key, cachedPage(m_renderer.round(m_model, key.number)));
        break;
    case PageKey::Kind::Pair:
        m_store.put(key, cachedPage(m_renderer.pair(m_model, key.number)));
        break;
    }
}

} // namespace quorvane::serve
