#include "serve/OpenFiles.h"

#include <algorithm>
#include <sys/resource.h>

namespace quorvane::serve {

namespace {

// However low the limit, a few phones can still be served; the reserve then shrinks instead.
constexpr unsigned FewestConnections = 16;

} // namespace

void raiseOpenFilesLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) {
        return;
    }
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

unsigned connectionCapacity(unsigned wanted) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return wanted;
    }
    const rlim_t available = limit.rlim_cur > ReservedDescriptors + FewestConnections
                                 ? limit.rlim_cur - ReservedDescriptors
                                 : FewestConnections;
    return static_cast<unsigned>(std::min<rlim_t>(wanted, available));
}

} // namespace quorvane::serve
