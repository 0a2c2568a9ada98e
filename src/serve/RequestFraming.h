#pragma once

#include <string_view>

namespace quorvane::serve {

// What a request's headers say about where it ends, gathered header by header. A request
// that could be read as ending in two places (two Content-Length headers, one that is not a
// plain number, or a length beside a Transfer-Encoding) is one a proxy and this server could
// split differently, so it is refused rather than answered.
class RequestFraming {
public:
    void take(std::string_view name, std::string_view value);
    bool isSound() const;
    // A length above 0 or a body sent in chunks.
    bool hasBody() const { return m_transferEncoding || m_bodyLength; }

private:
    int m_lengths = 0;
    bool m_lengthsAreNumbers = true;
    bool m_transferEncoding = false;
    bool m_bodyLength = false;
};

} // namespace quorvane::serve
