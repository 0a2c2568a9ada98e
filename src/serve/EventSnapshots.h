#pragma once

#include "engine/ModelSnapshot.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <memory>

namespace quorvane {
struct EventModel;
}

namespace quorvane::serve {

// Copies of the event that no one changes, made for whoever needs the event away from the
// thread that owns it (the live pages, the recovery copy) without holding that thread up: the
// event, 40 MB at the largest, is copied a piece at a time with the event loop running between
// the pieces, into room made on a worker. One copy serves every asker, and lives as long as
// one of them holds it, so the event is never kept more than once for them all.
class EventSnapshots : public QObject {
    Q_OBJECT

public:
    explicit EventSnapshots(const EventModel& model, QObject* parent = nullptr);
    ~EventSnapshots() override;

    // Asks for a copy of the event as it is now: a copy under way starts again, so the copy
    // taken next is of the event as it was at the last request or later.
    void request();

signals:
    void taken(const std::shared_ptr<const EventModel>& snapshot);

private:
    void makeRoom();
    void roomMade(const std::shared_ptr<EventModel>& room);
    void copySlice();

    const EventModel& m_model;
    ModelSnapshot m_snapshot;
    std::shared_ptr<EventModel> m_copy; // being made, or the room made for the next
    bool m_wanted = false;
    bool m_makingRoom = false;
    QTimer m_slice;
    QThreadPool m_rooms;
};

} // namespace quorvane::serve
