#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#include <unordered_map>

struct MHD_Connection;

namespace quorvane::serve {

// Holds every connection to a deadline for its next request: from the moment it is opened, or
// its last answer is out, its next request's headers must all have arrived within the time
// allowed, however the bytes trickle in. A connection past its deadline is shut down, which
// the server sees at once and closes. A device that keeps connections open by sending a byte
// now and then so loses them all within that time.
class RequestDeadlines {
public:
    explicit RequestDeadlines(std::chrono::milliseconds allowed);
    ~RequestDeadlines();
    RequestDeadlines(const RequestDeadlines&) = delete;
    RequestDeadlines& operator=(const RequestDeadlines&) = delete;

    // From the server's threads, as the connection goes.
    void opened(MHD_Connection* connection, int socket);
    void headersArrived(MHD_Connection* connection);
    void answered(MHD_Connection* connection);
    void closed(MHD_Connection* connection);

private:
    using Clock = std::chrono::steady_clock;
    struct Watch {
        int socket = -1;
        Clock::time_point deadline;
        bool waiting = true; // for a request's headers
    };

    void watch(const std::stop_token& stop);
    void shutDownOverdue(Clock::time_point now);

    std::chrono::milliseconds m_allowed;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::unordered_map<MHD_Connection*, Watch> m_watches;
    std::jthread m_watcher; // last: started once everything it reads is in place
};

} // namespace quorvane::serve
