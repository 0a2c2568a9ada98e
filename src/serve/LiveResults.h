#pragma once

#include "serve/EventSnapshots.h"
#include "serve/LiveServer.h"
#include "serve/LiveSite.h"
#include "serve/PageStore.h"
#include "serve/ShareOptions.h"

#include <QObject>
#include <memory>
#include <optional>

namespace quorvane {
struct EventModel;
}

namespace quorvane::serve {

// The live results of one event: its pages kept current on the event's thread and served on
// the network. Nothing is made or served until start.
class LiveResults : public QObject {
    Q_OBJECT

public:
    // The pages made from copies of the event asked of snapshots, which others may share.
    explicit LiveResults(EventSnapshots& snapshots, PageRenderer renderer = publishedPages(),
                         ServerLimits limits = {}, QObject* parent = nullptr);
    // The pages made from copies of its own of the event.
    explicit LiveResults(const EventModel& model, PageRenderer renderer = publishedPages(),
                         ServerLimits limits = {}, QObject* parent = nullptr);
    ~LiveResults() override;

    // Starts serving, or serves on the new address and port when already started. On failure
    // nothing is served and the result says why, in a sentence for the director.
    std::optional<QString> start(const ShareOptions& options);
    void stop();

    bool isSharing() const { return m_server.isRunning(); }
    // The port served on; 0 when not sharing.
    quint16 port() const { return m_server.port(); }
    const ShareOptions& options() const { return m_options; }

    // The event has changed: the pages follow.
    void modelChanged() { m_site.modelChanged(); }

signals:
    void sharingChanged();
    // Every page served from now on shows the event as it is now.
    void siteCurrent();

private:
    LiveResults(std::unique_ptr<EventSnapshots> own, EventSnapshots* shared, PageRenderer renderer,
                ServerLimits limits, QObject* parent);

    std::unique_ptr<EventSnapshots> m_ownSnapshots; // when none are shared
    PageStore m_store;
    LiveSite m_site;
    LiveServer m_server;
    ShareOptions m_options;
};

} // namespace quorvane::serve
