#pragma once

#include <QHostAddress>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

struct MHD_Daemon;

namespace quorvane::serve {

class PageStore;
struct ServerContext; // what the server's callbacks reach

// What the server allows the clients, so that neither a crowd nor one misbehaving device can
// take the descriptors, the memory or the time the rest of the program needs. A room of 200
// phones fits many times over; one address cannot hold more than a few dozen connections.
struct ServerLimits {
    unsigned connections = 1024; // in all, fewer when the open-files limit is low
    unsigned connectionsPerAddress = 32;
    // From a connection's opening, or its last answer, until its next request's headers are
    // all in.
    std::chrono::milliseconds requestTime{10'000};
    // How long a connection may pass without a byte either way, a slow reader's included.
    std::chrono::seconds idleTime{15};
};

// The HTTP server on threads of its own, so that answering a crowd of phones never holds up
// the window. It reads only the page store.
class LiveServer {
public:
    explicit LiveServer(const PageStore& store, ServerLimits limits = {});
    ~LiveServer();
    LiveServer(const LiveServer&) = delete;
    LiveServer& operator=(const LiveServer&) = delete;

    // Listens on the address and port (0 takes a free port); stops first when already running.
    // On failure nothing listens and the result is the reason, e.g. "Address already in use".
    std::optional<QString> start(const QHostAddress& address, quint16 port);
    // Closes the listening socket and every connection; waits until they are closed.
    void stop();

    bool isRunning() const { return m_daemon != nullptr; }
    // The port listened on; 0 when not running.
    quint16 port() const { return m_port; }

private:
    const PageStore& m_store;
    ServerLimits m_limits;
    std::unique_ptr<ServerContext> m_context; // outlives the daemon
    MHD_Daemon* m_daemon = nullptr;
    quint16 m_port = 0;
};

} // namespace quorvane::serve
