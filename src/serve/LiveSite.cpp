#include "serve/LiveSite.h"

#include "engine/Model.h"
#include "serve/EventSnapshots.h"
#include "serve/PageStore.h"

#include <sys/resource.h>
#include <unistd.h>

namespace quorvane::serve {

namespace {

// Making pages ahead may wait; the window and the answers to the phones may not.
constexpr int AheadNiceness = 10;

void yieldToTheWindowAndTheServer() {
    thread_local bool lowered = false;
    if (!lowered) {
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), AheadNiceness);
        lowered = true;
    }
}

const PageKey Standings{PageKey::Kind::Standings, 0};

} // namespace

LiveSite::LiveSite(EventSnapshots& snapshots, PageStore& store, PageRenderer renderer,
                   QObject* parent)
    : QObject(parent), m_snapshots(snapshots), m_store(store), m_renderer(std::move(renderer)) {
    m_ahead.setMaxThreadCount(1);
    m_chores.setMaxThreadCount(1);
    connect(&m_snapshots, &EventSnapshots::taken, this, &LiveSite::versionMade);
}

LiveSite::~LiveSite() {
    m_ahead.waitForDone();
    m_chores.waitForDone();
}

void LiveSite::activate() {
    m_active = true;
    modelChanged();
}

void LiveSite::deactivate() {
    m_active = false;
    m_wanted = false;
    m_latest = 0; // what the worker has not started on is passed over
    m_ahead.waitForDone();
    // What a worker finished meanwhile is of the event as it was.
    m_versionPut = m_versionsMade;
    letGo(m_store.exchange(nullptr));
}

void LiveSite::modelChanged() {
    if (m_active) {
        m_wanted = true;
        m_snapshots.request();
    }
}

// The standings are made before the version goes in, on a worker: every phone asks for them
// first, and until they are made the version before is served, whole. A version overtaken by
// a newer one before its turn is passed over there.
void LiveSite::versionMade(const std::shared_ptr<const EventModel>& snapshot) {
    if (!m_active || !m_wanted) {
        return;
    }
    m_wanted = false;
    auto version = std::make_shared<const SiteVersion>(snapshot, m_renderer);
    const int number = ++m_versionsMade;
    m_latest = number;
    m_ahead.start([this, version = std::move(version), number]() mutable {
        if (number != m_latest) {
            return;
        }
        yieldToTheWindowAndTheServer();
        try {
            version->page(Standings);
        } catch (const std::exception&) {
            // Made on the first request instead.
        }
        QMetaObject::invokeMethod(
            this,
            [this, version = std::move(version), number]() mutable {
                putVersion(std::move(version), number);
            },
            Qt::QueuedConnection);
    });
}

void LiveSite::putVersion(std::shared_ptr<const SiteVersion> version, int number) {
    if (!m_active || number <= m_versionPut) {
        letGo(std::move(version));
        return;
    }
    m_versionPut = number;
    letGo(m_store.exchange(std::move(version)));
    if (number == m_versionsMade) {
        emit siteCurrent();
    }
}

// A version is let go on a worker, where freeing its snapshot (tens of milliseconds at the
// largest event) and its pages holds up no one; or on the server's thread still answering
// from it.
void LiveSite::letGo(std::shared_ptr<const SiteVersion> version) {
    m_chores.start([version = std::move(version)]() mutable { version.reset(); });
}

} // namespace quorvane::serve
