#pragma once

#include "serve/PageKey.h"
#include "serve/PageRenderer.h"

#include <QObject>
#include <QTimer>
#include <vector>

namespace quorvane {
struct EventModel;
}

namespace quorvane::serve {

class PageStore;

// Keeps the page store in step with the event, on the thread that owns the event (the
// window's). A change only schedules the work: the pages are made afresh once control is back
// in the event loop, in slices of a couple of milliseconds with the loop running between them,
// so the director's typing is never held up by more than one slice. The standings come first,
// then the rounds, then the pairs; a change during a pass starts the pass again. Until its new
// version is ready, a page is served as it was, whole.
class LiveSite : public QObject {
    Q_OBJECT

public:
    LiveSite(const EventModel& model, PageStore& store, PageRenderer renderer,
             QObject* parent = nullptr);

    // While active, every change makes the pages again; activating starts a pass.
    void activate();
    // Stops making pages and empties the store.
    void deactivate();
    bool isActive() const { return m_active; }
    // The event has changed; a no-op while inactive.
    void modelChanged();
    // True when every page shows the event as it is now.
    bool isCurrent() const { return m_active && !m_restart && m_next == m_due.size(); }

signals:
    // A pass has ended with no change waiting: every page is current.
    void siteCurrent();

private:
    void startPass();
    void regenerateSlice();
    void regenerate(const PageKey& key);

    const EventModel& m_model;
    PageStore& m_store;
    PageRenderer m_renderer;
    QTimer m_slice;
    std::vector<PageKey> m_due;
    std::size_t m_next = 0;
    bool m_active = false;
    bool m_restart = false;
};

} // namespace quorvane::serve
