#pragma once

#include "engine/ModelSnapshot.h"
#include "serve/PageRenderer.h"
#include "serve/SiteVersion.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <memory>

namespace quorvane {
struct EventModel;
}

namespace quorvane::serve {

class PageStore;

// Keeps the page store in step with the event. Only the thread that owns the event (the
// window's) reads it, and never for long: after a change, once control is back in its event
// loop, the event is copied a piece at a time with the loop running between the pieces (a
// change meanwhile starts the copy again). The finished copy is a new version of the pages; its
// standings, which every phone opens first, are made on a worker, and it then goes in whole:
// from then on every page served is of it, the others made on the server's threads as the
// phones first ask for them. Until then the version before is served, whole.
class LiveSite : public QObject {
    Q_OBJECT

public:
    LiveSite(const EventModel& model, PageStore& store, PageRenderer renderer,
             QObject* parent = nullptr);
    ~LiveSite() override;

    // While active, every change brings a new version; activating makes the first.
    void activate();
    // Stops following the event and empties the store.
    void deactivate();
    bool isActive() const { return m_active; }
    // The event has changed; a no-op while inactive.
    void modelChanged();

signals:
    // The version of the event as it is now is in: no page served from now on is older.
    void siteCurrent();

private:
    void makeRoom();
    void roomMade(const std::shared_ptr<EventModel>& room);
    void copySlice();
    void versionMade();
    void putVersion(const std::shared_ptr<const SiteVersion>& version, int number);

    const EventModel& m_model;
    PageStore& m_store;
    PageRenderer m_renderer;
    bool m_active = false;

    // The copy being made on the event's thread, or the room made for the next one.
    std::shared_ptr<EventModel> m_copy;
    bool m_copyWanted = false; // a change waits for its copy
    bool m_makingRoom = false;
    ModelSnapshot m_snapshot;
    QTimer m_slice;
    QThreadPool m_ahead;  // makes the standings of a new version before it goes in
    QThreadPool m_chores; // makes the room for a copy and lets go of a version replaced
    int m_versionsMade = 0;
    int m_versionPut = 0; // the number of the version in the store; an older one never replaces it
};

} // namespace quorvane::serve
