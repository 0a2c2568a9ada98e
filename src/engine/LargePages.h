#pragma once

#include <cstddef>

namespace quorvane {

// Asks the system to back the whole large pages within [data, data + size) with large pages
// where it offers them. A fresh buffer of an event file's 40 MB then costs some twenty page
// faults instead of ten thousand, which on a virtual machine take longer than writing the file's
// text. The memory's contents and use do not change; where the system has no large pages this
// does nothing.
void adviseLargePages(void* data, std::size_t size);

} // namespace quorvane
