#include "serve/LiveServer.h"

#include "serve/PageServer.h"

namespace quorvane::serve {

LiveServer::LiveServer(const PageStore& store, RequestLimits limits, ConnectionTimes times)
    : m_store(store), m_limits(limits), m_times(times) {
    m_thread.setObjectName(QStringLiteral("Live results server"));
}

LiveServer::~LiveServer() {
    stop();
}

std::optional<QString> LiveServer::start(const QHostAddress& address, quint16 port) {
    stop();
    m_thread.start();
    auto* server = new PageServer(m_store);
    server->moveToThread(&m_thread);
    std::optional<QString> failure;
    QMetaObject::invokeMethod(
        server,
        [&] {
            auto* listener = new GuardedTcpServer(m_limits, m_times, server);
            if (!listener->listen(address, port)) {
                failure = listener->errorString();
                delete server;
                return;
            }
            m_port = listener->serverPort();
            server->bind(listener);
        },
        Qt::BlockingQueuedConnection);
    if (failure) {
        m_thread.quit();
        m_thread.wait();
        return failure;
    }
    m_server = server;
    return std::nullopt;
}

void LiveServer::stop() {
    if (m_server != nullptr) {
        QMetaObject::invokeMethod(
            m_server, [server = m_server] { delete server; }, Qt::BlockingQueuedConnection);
        m_server = nullptr;
        m_port = 0;
    }
    m_thread.quit();
    m_thread.wait();
}

} // namespace quorvane::serve
