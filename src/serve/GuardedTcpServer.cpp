/*
 * Accepts each connection, ties a guard to its socket and then queues it for the HTTP server. The
 * guard feeds incoming bytes to a scanner and, on a verdict over the limits, answers by itself and
 * drains what follows. One single-shot timer per connection serves both the idle time and, after a
 * refusal, the linger time.
 */
#include "serve/GuardedTcpServer.h"

#include <QTcpSocket>
#include <QTimer>

namespace quorvane::serve {

namespace {

QByteArray refusal(RequestScanner::Verdict verdict) {
    switch (verdict) {
    case RequestScanner::Verdict::HeaderTooLarge:
        return QByteArrayLiteral("431 Request Header Fields Too Large");
    case RequestScanner::Verdict::BodyTooLarge:
        return QByteArrayLiteral("413 Content Too Large");
    case RequestScanner::Verdict::LengthRequired:
    case RequestScanner::Verdict::WithinLimits:
        break;
    }
    return QByteArrayLiteral("411 Length Required");
}

// Watches one connection; lives as the socket's child.
class ConnectionGuard : public QObject {
public:
    ConnectionGuard(QTcpSocket* socket, RequestLimits limits, ConnectionTimes times)
        : QObject(socket), m_socket(socket), m_scanner(limits), m_times(times) {
        m_idle.setSingleShot(true);
        m_idle.callOnTimeout(m_socket, &QTcpSocket::abort);
        m_idle.start(m_times.idle);
        // Connected before the HTTP server connects its own reader, so this runs first.
        connect(m_socket, &QTcpSocket::readyRead, this, &ConnectionGuard::inspect);
        // start without an argument keeps the interval last set, so the refusal's own bytes
        // restart the linger time, not the idle time.
        connect(m_socket, &QTcpSocket::bytesWritten, this, [this] { m_idle.start(); });
    }

private:
    void inspect() {
        if (m_refused) {
            // Drained without restarting the timer, so a client that keeps sending does not
            // stretch the linger time.
            m_socket->readAll();
            return;
        }
        m_idle.start();
        const auto verdict = m_scanner.feed(m_socket->peek(m_socket->bytesAvailable()));
        if (verdict != RequestScanner::Verdict::WithinLimits) {
            refuse(verdict);
        }
    }

    void refuse(RequestScanner::Verdict verdict) {
        m_refused = true;
        // Empties the buffer so that the HTTP server's reader, which runs after this one, finds
        // none of these bytes.
        m_socket->readAll();
        m_socket->write("HTTP/1.1 " + refusal(verdict) +
                        "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        m_idle.start(m_times.linger);
    }

    QTcpSocket* m_socket;
    RequestScanner m_scanner;
    ConnectionTimes m_times;
    QTimer m_idle;
    bool m_refused = false;
};

} // namespace

GuardedTcpServer::GuardedTcpServer(RequestLimits limits, ConnectionTimes times, QObject* parent)
    : QTcpServer(parent), m_limits(limits), m_times(times) {}

void GuardedTcpServer::incomingConnection(qintptr socketDescriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    // Made before the socket is queued, so that its readyRead connection comes first; the socket
    // owns and deletes it.
    new ConnectionGuard(socket, m_limits, m_times);
    addPendingConnection(socket);
}

} // namespace quorvane::serve
