#pragma once

#include "serve/PageRenderer.h"
#include "serve/SiteVersion.h"

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <memory>

namespace quorvane {
struct EventModel;
}

namespace quorvane::serve {

class EventSnapshots;
class PageStore;

// Keeps the page store in step with the event. After a change a copy of the event is asked
// for (made without holding up the event's thread, see EventSnapshots); each copy taken is a
// new version of the pages. Its standings, which every phone opens first, are made on a
// worker, and it then goes in whole: from then on every page served is of it, the others made
// on the server's threads as the phones first ask for them. Until then the version before is
// served, whole.
class LiveSite : public QObject {
    Q_OBJECT

public:
    LiveSite(EventSnapshots& snapshots, PageStore& store, PageRenderer renderer,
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
    void versionMade(const std::shared_ptr<const EventModel>& snapshot);
    void putVersion(std::shared_ptr<const SiteVersion> version, int number);
    void letGo(std::shared_ptr<const SiteVersion> version);

    EventSnapshots& m_snapshots;
    PageStore& m_store;
    PageRenderer m_renderer;
    bool m_active = false;
    bool m_wanted = false; // a change waits for its snapshot
    QThreadPool m_ahead;   // makes the standings of a new version before it goes in
    QThreadPool m_chores;  // lets go of a version replaced
    int m_versionsMade = 0;
    std::atomic<int> m_latest = 0; // read by the worker: a version older than this is passed over
    int m_versionPut = 0; // the number of the version in the store; an older one never replaces it
};

} // namespace quorvane::serve
