#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quorvane::serve {

// What a connection may send in one request. The pages take no input, so a few kilobytes are
// plenty, and nothing larger is ever held in memory on a stranger's behalf.
struct RequestLimits {
    qsizetype maxHeaderBytes = 8 * 1024; // the request line and every header line together
    qsizetype maxBodyBytes = 4 * 1024;
};

// Follows the bytes a client sends, request after request on the same connection, and says as
// soon as one of them breaks the limits. It reads only what it needs to tell where a request
// ends: the blank line after the headers and the Content-Length of a body. A body sent in
// chunks has no length up front and is refused outright.
class RequestScanner {
public:
    enum class Verdict {
        WithinLimits,
        HeaderTooLarge,
        BodyTooLarge,
        LengthRequired, // a chunked body
    };

    explicit RequestScanner(RequestLimits limits = {});

    // Takes the next bytes of the connection. Once a verdict other than WithinLimits has been
    // given, every later call repeats it.
    Verdict feed(QByteArrayView bytes);

private:
    Verdict endOfHeader();
    void scanHeaderByte(char c);

    RequestLimits m_limits;
    Verdict m_verdict = Verdict::WithinLimits;
    QByteArray m_header;         // the present request's header so far, without its line ends
    qsizetype m_headerBytes = 0; // as sent, line ends included
    bool m_lineIsEmpty = true;
    bool m_headerEnded = false;
    qsizetype m_bodyLeft = 0;
};

} // namespace quorvane::serve
