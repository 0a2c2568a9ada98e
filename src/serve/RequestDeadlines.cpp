#include "serve/RequestDeadlines.h"

#include <algorithm>
#include <sys/socket.h>

namespace quorvane::serve {

namespace {

// How often the deadlines are looked at, at most: a deadline is kept to within a fraction of
// the time allowed, and never more finely than this.
constexpr auto FinestLook = std::chrono::milliseconds(50);

} // namespace

RequestDeadlines::RequestDeadlines(std::chrono::milliseconds allowed)
    : m_allowed(allowed), m_watcher([this](const std::stop_token& stop) { watch(stop); }) {}

RequestDeadlines::~RequestDeadlines() {
    m_watcher.request_stop();
    m_wake.notify_all();
}

void RequestDeadlines::opened(MHD_Connection* connection, int socket) {
    const std::lock_guard lock(m_mutex);
    m_watches[connection] = {socket, Clock::now() + m_allowed, true};
}

void RequestDeadlines::headersArrived(MHD_Connection* connection) {
    const std::lock_guard lock(m_mutex);
    if (const auto found = m_watches.find(connection); found != m_watches.end()) {
        found->second.waiting = false;
    }
}

void RequestDeadlines::answered(MHD_Connection* connection) {
    const std::lock_guard lock(m_mutex);
    if (const auto found = m_watches.find(connection); found != m_watches.end()) {
        found->second.deadline = Clock::now() + m_allowed;
        found->second.waiting = true;
    }
}

// The server calls this before it closes the socket, so a socket shut down under the lock is
// never one the system has given to another connection since.
void RequestDeadlines::closed(MHD_Connection* connection) {
    const std::lock_guard lock(m_mutex);
    m_watches.erase(connection);
}

void RequestDeadlines::shutDownOverdue(Clock::time_point now) {
    for (auto& [connection, watch] : m_watches) {
        if (watch.waiting && watch.deadline <= now) {
            watch.waiting = false;
            ::shutdown(watch.socket, SHUT_RDWR);
        }
    }
}

void RequestDeadlines::watch(const std::stop_token& stop) {
    const auto look = std::max<std::chrono::milliseconds>(FinestLook, m_allowed / 10);
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        shutDownOverdue(Clock::now());
        m_wake.wait_for(lock, stop, look, [] { return false; });
    }
}

} // namespace quorvane::serve
