#include "serve/LiveServer.h"

#include "serve/OpenFiles.h"
#include "serve/PageAnswers.h"
#include "serve/RequestDeadlines.h"

#include <microhttpd.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace quorvane::serve {

struct ServerContext {
    ServerContext(const PageStore& pages, std::chrono::milliseconds requestTime)
        : store(pages), deadlines(requestTime) {}

    const PageStore& store;
    RequestDeadlines deadlines;
};

namespace {

using Context = ServerContext;

// Each connection's memory for its request and the answer's header; a request whose headers
// do not fit is refused.
constexpr std::size_t ConnectionMemory = 16 * 1024;
// More threads than this only contend for the same pages.
constexpr unsigned MostServerThreads = 4;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Answering may wait; the window may not. Where the processor is short, a server thread
// yields to it (Linux keeps a niceness for each thread).
constexpr int ServerNiceness = 5;

void yieldToTheWindow() {
    thread_local bool lowered = false;
    if (!lowered) {
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), ServerNiceness);
        lowered = true;
    }
}

// Called once a request's headers are in, when a request can be refused by them, and again
// when it has come whole (these pages take no body), when it is answered. Answering before
// then would end the connection after the answer.
MHD_Result onRequest(void* cls, MHD_Connection* connection, const char* url, const char* method,
                     const char*, const char*, size_t* uploadSize, void** requestState) {
    auto* context = static_cast<Context*>(cls);
    if (*requestState == nullptr) {
        *requestState = context;
        yieldToTheWindow();
        context->deadlines.headersArrived(connection);
        if (const auto refusal = refuseByHeaders(connection, method)) {
            return *refusal ? MHD_YES : MHD_NO;
        }
        return MHD_YES;
    }
    if (*uploadSize != 0) {
        return MHD_NO;
    }
    return answerRequest(context->store, connection, url) ? MHD_YES : MHD_NO;
}

void onRequestEnded(void* cls, MHD_Connection* connection, void**, MHD_RequestTerminationCode) {
    static_cast<Context*>(cls)->deadlines.answered(connection);
}

void onConnection(void* cls, MHD_Connection* connection, void**,
                  MHD_ConnectionNotificationCode code) {
    RequestDeadlines& deadlines = static_cast<Context*>(cls)->deadlines;
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        deadlines.opened(connection, info->connect_fd);
    } else {
        deadlines.closed(connection);
    }
}

// The path as it came, still percent-encoded: a page is named only by its plain path, and an
// encoded character names none.
size_t keepEncoded(void*, MHD_Connection*, char* text) {
    return std::strlen(text);
}

// A core is left to the window wherever there are several.
unsigned serverThreads() {
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1U, MostServerThreads);
}

// A listening socket of this process's own, so that a failure is known by its reason.
int listeningSocket(const QHostAddress& address, quint16 port, int& error) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        error = errno;
        return -1;
    }
    // Started again at once after a stop, the port is free though old connections linger.
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(address.toIPv4Address());
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0 ||
        ::listen(socket, SOMAXCONN) != 0) {
        error = errno;
        ::close(socket);
        return -1;
    }
    return socket;
}

quint16 boundPort(int socket) {
    sockaddr_in where{};
    socklen_t size = sizeof where;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&where), &size);
    return ntohs(where.sin_port);
}

} // namespace

LiveServer::LiveServer(const PageStore& store, ServerLimits limits)
    : m_store(store), m_limits(limits) {}

LiveServer::~LiveServer() {
    stop();
}

std::optional<QString> LiveServer::start(const QHostAddress& address, quint16 port) {
    stop();
    int error = 0;
    const int socket = listeningSocket(address, port, error);
    if (socket < 0) {
        return systemError(error);
    }
    auto context = std::make_unique<Context>(m_store, m_limits.requestTime);
    const unsigned threads = serverThreads();
    // Without its own wake-up channel a worker is told to stop only through the listening
    // socket, which it stops watching while the connections are at their limit: it would sleep
    // on until its next timeout, and Stop or Ctrl+C would wait that long.
    m_daemon = MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC, 0, nullptr, nullptr,
        onRequest, context.get(), MHD_OPTION_LISTEN_SOCKET, socket, MHD_OPTION_THREAD_POOL_SIZE,
        threads, MHD_OPTION_CONNECTION_LIMIT,
        std::max(threads, connectionCapacity(m_limits.connections)),
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, m_limits.connectionsPerAddress,
        MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(m_limits.idleTime.count()),
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, ConnectionMemory, MHD_OPTION_NOTIFY_COMPLETED,
        onRequestEnded, context.get(), MHD_OPTION_NOTIFY_CONNECTION, onConnection, context.get(),
        MHD_OPTION_UNESCAPE_CALLBACK, keepEncoded, nullptr, MHD_OPTION_END);
    if (m_daemon == nullptr) {
        error = errno;
        ::close(socket);
        return systemError(error);
    }
    m_context = std::move(context);
    m_port = boundPort(socket);
    return std::nullopt;
}

void LiveServer::stop() {
    if (m_daemon != nullptr) {
        MHD_stop_daemon(m_daemon);
        m_daemon = nullptr;
    }
    m_context.reset();
    m_port = 0;
}

} // namespace quorvane::serve
