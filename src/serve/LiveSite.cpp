#include "serve/LiveSite.h"

#include "engine/Model.h"
#include "serve/PageStore.h"

#include <chrono>
#include <sys/resource.h>
#include <unistd.h>

namespace quorvane::serve {

namespace {

// How long one slice of the copy may hold the event's thread before its event loop gets a
// turn; the pieces are much smaller than this.
constexpr std::chrono::nanoseconds SliceBudget = std::chrono::milliseconds(1);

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

LiveSite::LiveSite(const EventModel& model, PageStore& store, PageRenderer renderer,
                   QObject* parent)
    : QObject(parent), m_model(model), m_store(store), m_renderer(std::move(renderer)) {
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    m_slice.callOnTimeout(this, &LiveSite::copySlice);
    m_ahead.setMaxThreadCount(1);
    m_chores.setMaxThreadCount(1);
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
    m_slice.stop();
    m_copyWanted = false;
    m_copy.reset();
    m_ahead.clear();
    m_ahead.waitForDone();
    // What a worker finished meanwhile is of the event as it was.
    m_versionPut = m_versionsMade;
    m_store.clear();
}

void LiveSite::modelChanged() {
    if (!m_active) {
        return;
    }
    m_copyWanted = true;
    if (!m_copy) {
        makeRoom();
        return;
    }
    m_snapshot.begin(m_model, *m_copy);
    m_slice.start();
}

// The room for a copy, 40 MB at the largest event, is made on a worker: made on the window's
// thread it would hold the window up for tens of milliseconds.
void LiveSite::makeRoom() {
    if (m_makingRoom) {
        return;
    }
    m_makingRoom = true;
    m_chores.start([this] {
        auto room = std::make_shared<EventModel>();
        QMetaObject::invokeMethod(
            this, [this, room = std::move(room)] { roomMade(room); }, Qt::QueuedConnection);
    });
}

void LiveSite::roomMade(const std::shared_ptr<EventModel>& room) {
    m_makingRoom = false;
    if (!m_copy && m_active) {
        m_copy = room;
    }
    if (m_copyWanted && m_active) {
        m_snapshot.begin(m_model, *m_copy);
        m_slice.start();
    }
}

void LiveSite::copySlice() {
    if (!m_snapshot.copyFor(SliceBudget)) {
        m_slice.start();
        return;
    }
    m_copyWanted = false;
    versionMade();
    makeRoom();
}

// The standings are made before the version goes in, on a worker: every phone asks for them
// first, and until they are made the version before is served, whole.
void LiveSite::versionMade() {
    auto version = std::make_shared<const SiteVersion>(std::move(m_copy), m_renderer);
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
    if (number == m_versionsMade && !m_slice.isActive()) {
        emit siteCurrent();
    }
}

} // namespace quorvane::serve
