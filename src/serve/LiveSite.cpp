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
    m_ahead.clear();
    m_ahead.waitForDone();
    // What a worker finished meanwhile is of the event as it was.
    m_versionPut = m_versionsMade;
    m_store.clear();
}

void LiveSite::modelChanged() {
    if (m_active) {
        m_wanted = true;
        m_snapshots.request();
    }
}

// The standings are made before the version goes in, on a worker: every phone asks for them
// first, and until they are made the version before is served, whole.
// A snapshot asked for by another (the recovery copy's) is of an event already shown, unless
// a change came after this site's last version.
void LiveSite::versionMade(const std::shared_ptr<const EventModel>& snapshot) {
    if (!m_active || !m_wanted) {
        return;
    }
    m_wanted = false;
    auto version = std::make_shared<const SiteVersion>(snapshot, m_renderer);
    const int number = ++m_versionsMade;
    m_ahead.clear(); // a version not yet started on is overtaken by this one
    m_ahead.start([this, version = std::move(version), number] {
        yieldToTheWindowAndTheServer();
        try {
            version->page(Standings);
        } catch (const std::exception&) {
            // Made on the first request instead.
        }
        QMetaObject::invokeMethod(
            this, [this, version, number] { putVersion(version, number); }, Qt::QueuedConnection);
    });
}

void LiveSite::putVersion(const std::shared_ptr<const SiteVersion>& version, int number) {
    if (!m_active || number <= m_versionPut) {
        return;
    }
    m_versionPut = number;
    // The version replaced is let go on a worker, where freeing its snapshot and its pages
    // holds up no one (or on the server's thread still answering from it).
    m_chores.start([replaced = m_store.exchange(version)]() mutable { replaced.reset(); });
    if (number == m_versionsMade) {
        emit siteCurrent();
    }
}

} // namespace quorvane::serve
