/*
 * Follows the raw bytes of a connection, in pieces of any size, and checks each request's header
 * and declared body against the limits. feed alternates between scanning a header byte by byte and
 * skipping the body announced by it, then starts on the next request. The first verdict other than
 * WithinLimits is final: later bytes are not looked at.
 */
#include "serve/RequestScanner.h"

#include <QList>

namespace quorvane::serve {

namespace {

// The value of a header field, looked up by its lower-case name in header lines separated by
// '\n'; empty when absent.
QByteArray fieldValue(const QByteArray& header, QByteArrayView lowerName) {
    for (const QByteArray& line : header.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.first(colon).trimmed().toLower() == lowerName) {
            return line.sliced(colon + 1).trimmed();
        }
    }
    return {};
}

} // namespace

RequestScanner::RequestScanner(RequestLimits limits) : m_limits(limits) {}

RequestScanner::Verdict RequestScanner::feed(QByteArrayView bytes) {
    qsizetype at = 0;
    while (m_verdict == Verdict::WithinLimits && at < bytes.size()) {
        if (m_bodyLeft > 0) {
            // A body may span several calls: with 100 bytes left and 30 at hand, 70 are carried
            // over to the next.
            const qsizetype taken = std::min(m_bodyLeft, bytes.size() - at);
            m_bodyLeft -= taken;
            at += taken;
            continue;
        }
        scanHeaderByte(bytes[at++]);
        // Checked before the end of the header, so a header whose last byte crosses the limit is
        // still refused.
        if (m_headerBytes > m_limits.maxHeaderBytes) {
            m_verdict = Verdict::HeaderTooLarge;
        } else if (m_headerEnded) {
            m_verdict = endOfHeader();
        }
    }
    return m_verdict;
}

void RequestScanner::scanHeaderByte(char c) {
    // Counted but not stored, and the line still counts as empty, so "\r\n" ends a header just as
    // "\n" does.
    if (c == '\r') {
        ++m_headerBytes;
        return;
    }
    if (c != '\n') {
        ++m_headerBytes;
        m_header.append(c);
        m_lineIsEmpty = false;
        return;
    }
    // Blank lines before a request line are allowed and ignored; they count towards nothing.
    if (m_header.isEmpty()) {
        m_headerBytes = 0;
        return;
    }
    ++m_headerBytes;
    m_headerEnded = m_lineIsEmpty;
    m_lineIsEmpty = true;
    m_header.append('\n');
}

RequestScanner::Verdict RequestScanner::endOfHeader() {
    if (!fieldValue(m_header, "transfer-encoding").isEmpty()) {
        return Verdict::LengthRequired;
    }
    const QByteArray length = fieldValue(m_header, "content-length");
    bool isNumber = false;
    const qlonglong bodyBytes = length.toLongLong(&isNumber);
    if (!length.isEmpty() && (!isNumber || bodyBytes < 0 || bodyBytes > m_limits.maxBodyBytes)) {
        return Verdict::BodyTooLarge;
    }
    m_bodyLeft = length.isEmpty() ? 0 : static_cast<qsizetype>(bodyBytes);
    // Start afresh for the next request on the same connection.
    m_header.clear();
    m_headerBytes = 0;
    m_lineIsEmpty = true;
    m_headerEnded = false;
    return Verdict::WithinLimits;
}

} // namespace quorvane::serve
