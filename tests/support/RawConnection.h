#pragma once

// A plain socket to the loopback, for what a polite client never does: half-close its side,
// trickle a request, hold hundreds of connections, come from another address of 127.0.0.0/8
// as another phone would. Every wait is bounded.

#include "support/LoopbackHttp.h"

#include <QByteArray>
#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace loopback {

class RawConnection {
public:
    // Connects at once (blocking, the loopback answers or refuses straight away).
    explicit RawConnection(quint16 port, const char* from = "127.0.0.1") {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_socket < 0) {
            return;
        }
        sockaddr_in source{};
        source.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &source.sin_addr);
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(port);
        target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int yes = 1;
        ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        if (::bind(m_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
            ::connect(m_socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
            ::close(m_socket);
            m_socket = -1;
        }
    }
    ~RawConnection() {
        if (m_socket >= 0) {
            ::close(m_socket);
        }
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool isOpen() const { return m_socket >= 0; }

    bool send(QByteArrayView bytes) {
        qsizetype sent = 0;
        while (isOpen() && sent < bytes.size()) {
            const auto n = ::send(m_socket, bytes.data() + sent,
                                  static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0) {
                return false;
            }
            sent += n;
        }
        return isOpen();
    }
    // Ends the sending side, as a client that has said all it will say.
    void closeSending() { ::shutdown(m_socket, SHUT_WR); }

    // Reads until the bytes hold that many whole answers, the server ends the connection or
    // the time is up; what came is kept in received().
    const QByteArray& receive(int answers, std::chrono::milliseconds within = Deadline) {
        const auto end = std::chrono::steady_clock::now() + within;
        while (isOpen() && !m_ended && completeAnswers(m_received) < answers) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readSome(left)) {
                break;
            }
        }
        return m_received;
    }
    // Waits for the server to end the connection; true when it did within the time.
    bool endsWithin(std::chrono::milliseconds within) {
        receive(std::numeric_limits<int>::max(), within);
        return m_ended;
    }
    const QByteArray& received() const { return m_received; }
    bool ended() const { return m_ended; }

private:
    bool readSome(std::chrono::milliseconds within) {
        pollfd watch{m_socket, POLLIN, 0};
        if (::poll(&watch, 1, static_cast<int>(within.count())) <= 0) {
            return false;
        }
        char buffer[65536];
        const auto n = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (n <= 0) {
            m_ended = true;
            return false;
        }
        m_received.append(buffer, n);
        return true;
    }

    int m_socket = -1;
    QByteArray m_received;
    bool m_ended = false;
};

} // namespace loopback
