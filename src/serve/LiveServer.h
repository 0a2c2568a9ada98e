#pragma once

#include "serve/GuardedTcpServer.h"
#include "serve/RequestScanner.h"

#include <QHostAddress>
#include <QString>
#include <QThread>
#include <optional>

namespace quorvane::serve {

class PageServer;
class PageStore;

// The HTTP server on a thread of its own, so that answering a crowd of phones never holds up
// the window. It reads only the page store.
class LiveServer {
public:
    explicit LiveServer(const PageStore& store, RequestLimits limits = {},
                        ConnectionTimes times = {});
    ~LiveServer();
    LiveServer(const LiveServer&) = delete;
    LiveServer& operator=(const LiveServer&) = delete;

    // Listens on the address and port (0 takes a free port); stops first when already running.
    // On failure nothing listens and the result is the reason, e.g. "The bound address is
    // already in use".
    std::optional<QString> start(const QHostAddress& address, quint16 port);
    // Closes the listening socket and every connection; waits until they are closed.
    void stop();

    bool isRunning() const { return m_server != nullptr; }
    // The port listened on; 0 when not running.
    quint16 port() const { return m_port; }

private:
    const PageStore& m_store;
    RequestLimits m_limits;
    ConnectionTimes m_times;
    QThread m_thread;
    PageServer* m_server = nullptr; // lives on m_thread
    quint16 m_port = 0;
};

} // namespace quorvane::serve
