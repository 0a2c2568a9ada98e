#pragma once

#include "serve/RequestScanner.h"

#include <QTcpServer>
#include <chrono>

namespace quorvane::serve {

// How long a connection may stay silent, and how long a refused one is kept open to swallow
// the rest of what its client is still sending, so that the client reads the refusal instead
// of a reset connection.
struct ConnectionTimes {
    std::chrono::milliseconds idle{60'000};
    std::chrono::milliseconds linger{2'000};
};

// A listening socket whose connections are watched before the HTTP server reads them. Qt's
// HTTP server buffers a request's header and body without a bound, so each connection gets a
// RequestScanner that sees the bytes first (it peeks, the server still reads them): a request
// over the limits is answered 431, 413 or 411 here, with "Connection: close", and none of it
// reaches the server. Connections that stay silent past the idle time are closed.
class GuardedTcpServer : public QTcpServer {
    Q_OBJECT

public:
    GuardedTcpServer(RequestLimits limits, ConnectionTimes times, QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    RequestLimits m_limits;
    ConnectionTimes m_times;
};

} // namespace quorvane::serve
