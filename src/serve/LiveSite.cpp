#include "serve/LiveSite.h"

#include "engine/Model.h"
#include "serve/PageStore.h"

#include <QThread>
#include <algorithm>
#include <chrono>
#include <sys/resource.h>
#include <unistd.h>

namespace quorvane::serve {

namespace {

// How long one slice of the copy may hold the event's thread before its event loop gets a
// turn; the pieces are much smaller than this.
constexpr std::chrono::nanoseconds SliceBudget = std::chrono::milliseconds(1);

// The counts the pages are made for, kept within the model's storage whatever it holds.
int roundsOf(const EventModel& model) {
    return std::clamp(model.NRoundsToPlay, 0, MaxRounds);
}
int pairsOf(const EventModel& model) {
    return std::clamp(model.NPairs, 0, MaxPairs);
}

// Leaves a core to the window and one to the server.
int workerCount() {
    return std::clamp(QThread::idealThreadCount() - 2, 1, 4);
}

// Making pages may wait; the window and the answers to the phones may not. Where the processor
// is short, a worker thread yields to them (Linux keeps a niceness for each thread); where it
// is free, as on a director's laptop most of the time, the workers run at full speed anyway.
constexpr int WorkerNiceness = 10;

void yieldToTheWindowAndTheServer() {
    thread_local bool lowered = false;
    if (!lowered) {
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), WorkerNiceness);
        lowered = true;
    }
}

} // namespace

LiveSite::LiveSite(const EventModel& model, PageStore& store, PageRenderer renderer,
                   QObject* parent)
    : QObject(parent), m_model(model), m_store(store), m_renderer(std::move(renderer)) {
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    m_slice.callOnTimeout(this, &LiveSite::copySlice);
    m_workers.setMaxThreadCount(workerCount());
}

LiveSite::~LiveSite() {
    m_cancelled = true;
    m_workers.waitForDone();
}

void LiveSite::activate() {
    if (!m_copy) {
        m_copy = std::make_unique<EventModel>();
        m_rendered = std::make_unique<EventModel>();
    }
    m_active = true;
    m_cancelled = false;
    modelChanged();
}

void LiveSite::deactivate() {
    m_active = false;
    m_slice.stop();
    m_cancelled = true;
    m_workers.waitForDone();
    m_rendering = false;
    m_copying = false;
    m_copyWaiting = false;
    m_copy.reset();
    m_rendered.reset();
    m_store.clear();
}

void LiveSite::modelChanged() {
    if (!m_active) {
        return;
    }
    m_copyWaiting = false;
    m_copying = true;
    m_snapshot.begin(m_model, *m_copy);
    m_slice.start();
}

void LiveSite::copySlice() {
    const bool complete = m_snapshot.copyFor(SliceBudget);
    if (!complete) {
        m_slice.start();
        return;
    }
    m_copying = false;
    m_copyWaiting = true;
    if (!m_rendering) {
        startPass();
    }
}

void LiveSite::startPass() {
    m_copyWaiting = false;
    std::swap(m_copy, m_rendered);
    const int rounds = roundsOf(*m_rendered);
    const int pairs = pairsOf(*m_rendered);
    m_store.reshape(rounds, pairs);
    m_pages.clear();
    m_pages.push_back({PageKey::Kind::Standings, 0});
    for (int r = 1; r <= rounds; ++r) {
        m_pages.push_back({PageKey::Kind::Round, r});
    }
    for (int p = 1; p <= pairs; ++p) {
        m_pages.push_back({PageKey::Kind::Pair, p});
    }
    m_nextPage = 0;
    m_rendering = true;
    ++m_pass;
    const int workers = m_workers.maxThreadCount();
    m_workersLeft = workers;
    for (int w = 0; w < workers; ++w) {
        m_workers.start([this, pass = m_pass] {
            if (renderPages()) {
                QMetaObject::invokeMethod(
                    this, [this, pass] { passEnded(pass); }, Qt::QueuedConnection);
            }
        });
    }
}

// On a worker: takes the next page not yet taken until none is left; true for the worker that
// finishes the pass.
bool LiveSite::renderPages() {
    yieldToTheWindowAndTheServer();
    for (std::size_t i = m_nextPage++; i < m_pages.size() && !m_cancelled; i = m_nextPage++) {
        render(m_pages[i]);
    }
    return --m_workersLeft == 0 && !m_cancelled;
}

void LiveSite::passEnded(int pass) {
    if (!m_rendering || pass != m_pass) {
        return;
    }
    m_rendering = false;
    if (m_copyWaiting) {
        startPass();
    } else if (!m_copying) {
        emit siteCurrent();
    }
}

void LiveSite::render(const PageKey& key) {
    const EventModel& model = *m_rendered;
    switch (key.kind) {
    case PageKey::Kind::Standings:
        m_store.put(key, cachedPage(m_renderer.standings(model)));
        break;
    case PageKey::Kind::Round:
        m_store.put(key, cachedPage(m_renderer.round(model, key.number)));
        break;
    case PageKey::Kind::Pair:
        m_store.put(key, cachedPage(m_renderer.pair(model, key.number)));
        break;
    }
}

} // namespace quorvane::serve
