#pragma once

#include "engine/ModelSnapshot.h"
#include "serve/PageKey.h"
#include "serve/PageRenderer.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <memory>
#include <vector>

namespace quorvane {
struct EventModel;
}

namespace quorvane::serve {

class PageStore;

// Keeps the page store in step with the event. Only the thread that owns the event (the
// window's) reads it, and never for long: after a change, once control is back in its event
// loop, the event is copied a piece at a time with the loop running between the pieces (a
// change meanwhile starts the copy again), and the pages are then made from the finished copy
// on worker threads, the standings first. At the largest event a page can take several
// milliseconds to make, far more than a key press may wait. A change during the making is
// taken up by the next pass as soon as this one ends. Until its new version is in, a page is
// served as it was, whole.
class LiveSite : public QObject {
    Q_OBJECT

public:
    LiveSite(const EventModel& model, PageStore& store, PageRenderer renderer,
             QObject* parent = nullptr);
    ~LiveSite() override;

    // While active, every change makes the pages again; activating starts a pass.
    void activate();
    // Stops making pages, waits for the workers and empties the store.
    void deactivate();
    bool isActive() const { return m_active; }
    // The event has changed; a no-op while inactive.
    void modelChanged();

signals:
    // A pass has ended with no change waiting: every page shows the event as it is now.
    void siteCurrent();

private:
    void copySlice();
    void startPass();
    bool renderPages();
    void passEnded(int pass);
    void render(const PageKey& key);

    const EventModel& m_model;
    PageStore& m_store;
    PageRenderer m_renderer;
    bool m_active = false;

    // The copy being made on the event's thread, or made and waiting for the workers.
    std::unique_ptr<EventModel> m_copy;
    ModelSnapshot m_snapshot;
    QTimer m_slice;
    bool m_copying = false;
    bool m_copyWaiting = false;

    // The copy the workers make the pages from; untouched by anyone else during a pass.
    std::unique_ptr<EventModel> m_rendered;
    QThreadPool m_workers;
    std::vector<PageKey> m_pages;
    std::atomic<std::size_t> m_nextPage = 0;
    std::atomic<int> m_workersLeft = 0;
    std::atomic<bool> m_cancelled = false;
    bool m_rendering = false;
    int m_pass = 0; // tells a pass that ends from one cut short before it
};

} // namespace quorvane::serve
