/*
 * Ties the snapshots, page store, site and server together: the site makes pages from snapshots
 * into the store, and the server answers from it on its own threads. A successful start brings up
 * the server before the site, and stop takes them down in the same order. Both end by emitting
 * sharingChanged.
 */
#include "serve/LiveResults.h"

namespace quorvane::serve {

LiveResults::LiveResults(EventSnapshots& snapshots, PageRenderer renderer, ServerLimits limits,
                         QObject* parent)
    : LiveResults(nullptr, &snapshots, std::move(renderer), limits, parent) {}

LiveResults::LiveResults(const EventModel& model, PageRenderer renderer, ServerLimits limits,
                         QObject* parent)
    : LiveResults(std::make_unique<EventSnapshots>(model), nullptr, std::move(renderer), limits,
                  parent) {}

// Exactly one of own and shared is set; m_ownSnapshots is initialised before m_site, which may be
// given what it points to.
LiveResults::LiveResults(std::unique_ptr<EventSnapshots> own, EventSnapshots* shared,
                         PageRenderer renderer, ServerLimits limits, QObject* parent)
    : QObject(parent), m_ownSnapshots(std::move(own)),
      m_site(shared != nullptr ? *shared : *m_ownSnapshots, m_store, std::move(renderer)),
      m_server(m_store, limits) {
    connect(&m_site, &LiveSite::siteCurrent, this, &LiveResults::siteCurrent);
}

LiveResults::~LiveResults() {
    m_server.stop();
}

std::optional<QString> LiveResults::start(const ShareOptions& options) {
    m_options = options;
    if (const auto failure = m_server.start(listenAddress(options), options.port)) {
        // The server ended any earlier sharing before trying the new port, so the pages have no
        // reader left.
        m_site.deactivate();
        emit sharingChanged();
        return tr("The live results could not be shared on port %1: %2.")
            .arg(QString::number(options.port), *failure);
    }
    if (!m_site.isActive()) {
        m_site.activate();
    }
    emit sharingChanged();
    return std::nullopt;
}

void LiveResults::stop() {
    // Waits until the connections are closed, so no request is under way when the site is
    // deactivated.
    m_server.stop();
    m_site.deactivate();
    emit sharingChanged();
}

} // namespace quorvane::serve
