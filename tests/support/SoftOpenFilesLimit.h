#pragma once

#include <sys/resource.h>

namespace quorvane::test {

// The soft limit of open files, which a test lowers to run the program short of descriptors,
// as a desktop's limit would, and sets back after.
inline rlim_t softOpenFilesLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

inline void setSoftOpenFilesLimit(rlim_t soft) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = soft;
    setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace quorvane::test
