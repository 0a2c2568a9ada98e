#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <string>

namespace quorvane::serve {

// A page as it goes out: the bytes of the HTML document and the entity tag that names exactly
// those bytes, quoted as it appears in the ETag header. QByteArray shares its data, so a copy
// handed to another thread costs a reference count.
struct CachedPage {
    QByteArray body;
    QByteArray etag;
};

CachedPage cachedPage(const std::string& html);

// Whether an If-None-Match header value names the page's entity tag: "*", or a comma-separated
// list of tags, weak ones (W/"...") compared by their value as the weak comparison wants.
bool matchesIfNoneMatch(QByteArrayView ifNoneMatch, QByteArrayView etag);

} // namespace quorvane::serve
