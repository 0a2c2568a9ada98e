#pragma once

#include <QByteArray>

struct MHD_Response;

namespace quorvane::serve {

// A response whose body is a share of the bytes, released when the server is done with it.
// Null when there is no memory for it.
MHD_Response* responseOf(const QByteArray& body);

// The headers every answer carries: the pages are plain documents that need nothing from
// elsewhere, and a phone should ask again rather than show a copy it kept.
void addCommonHeaders(MHD_Response* response);

} // namespace quorvane::serve
