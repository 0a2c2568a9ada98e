#include "serve/EventSnapshots.h"

#include "engine/Model.h"

#include <chrono>

namespace quorvane::serve {

namespace {

// How long one slice of the copy may hold the event's thread before its event loop gets a
// turn; the pieces are much smaller than this.
constexpr std::chrono::nanoseconds SliceBudget = std::chrono::milliseconds(1);

} // namespace

EventSnapshots::EventSnapshots(const EventModel& model, QObject* parent)
    : QObject(parent), m_model(model) {
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    m_slice.callOnTimeout(this, &EventSnapshots::copySlice);
    m_rooms.setMaxThreadCount(1);
}

EventSnapshots::~EventSnapshots() {
    m_rooms.waitForDone();
}

void EventSnapshots::request() {
    m_wanted = true;
    if (!m_copy) {
        makeRoom();
        return; // the copy begins once its room is made
    }
    m_snapshot.begin(m_model, *m_copy);
    m_slice.start();
}

// The room for a copy is made zero, tens of milliseconds at the largest event: made on the
// window's thread it would hold the window up.
void EventSnapshots::makeRoom() {
    if (m_makingRoom) {
        return;
    }
    m_makingRoom = true;
    m_rooms.start([this] {
        auto room = std::make_shared<EventModel>();
        QMetaObject::invokeMethod(
            this, [this, room = std::move(room)] { roomMade(room); }, Qt::QueuedConnection);
    });
}

void EventSnapshots::roomMade(const std::shared_ptr<EventModel>& room) {
    m_makingRoom = false;
    m_copy = room;
    if (m_wanted) {
        m_snapshot.begin(m_model, *m_copy);
        m_slice.start();
    }
}

void EventSnapshots::copySlice() {
    if (!m_snapshot.copyFor(SliceBudget)) {
        m_slice.start();
        return;
    }
    m_wanted = false;
    std::shared_ptr<const EventModel> snapshot(std::move(m_copy));
    emit taken(snapshot);
    // Freeing a copy no one kept takes tens of milliseconds at the largest event: on a worker.
    m_rooms.start([snapshot = std::move(snapshot)]() mutable { snapshot.reset(); });
}

} // namespace quorvane::serve
