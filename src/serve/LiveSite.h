#pragma once

#include "engine/ModelSnapshot.h"
#include "serve/PageRenderer.h"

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
// change meanwhile starts the copy again). The finished copy becomes the new version of the
// pages at once, whole: from then on every page served is made from it, on the server's
// threads as the phones ask for them, the standings made ahead on a worker since every phone
// opens them first.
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
    // The version of the event as it is now is served: no page served from now on is older.
    void siteCurrent();

private:
    void copySlice();
    void putVersion();

    const EventModel& m_model;
    PageStore& m_store;
    PageRenderer m_renderer;
    bool m_active = false;

    // The copy being made on the event's thread.
    std::shared_ptr<EventModel> m_copy;
    ModelSnapshot m_snapshot;
    QTimer m_slice;
    QThreadPool m_ahead; // makes the standings of a new version before anyone asks
};

} // namespace quorvane::serve
