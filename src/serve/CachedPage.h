#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <string>

namespace quorvane::serve {

// One form of a page as it goes out: its bytes and the entity tag that names exactly those
// bytes, quoted as it appears in the ETag header. QByteArray shares its data, so a copy handed
// to another thread costs a reference count.
struct PageBytes {
    QByteArray body;
    QByteArray etag;
};

// A page as made, and gzip-compressed for the clients that take it so (every phone's browser
// does). The big pages are tables of short numbers and shrink more than tenfold, which is
// what lets one server thread answer a roomful of phones at once.
struct CachedPage {
    PageBytes plain;
    PageBytes gzip;
};

CachedPage cachedPage(const std::string& html);

// Whether an Accept-Encoding header value takes gzip: the token listed with no "q=0".
bool acceptsGzip(QByteArrayView acceptEncoding);

// Whether an If-None-Match header value names the page's entity tag: "*", or a comma-separated
// list of tags, weak ones (W/"...") compared by their value as the weak comparison wants.
bool matchesIfNoneMatch(QByteArrayView ifNoneMatch, QByteArrayView etag);

} // namespace quorvane::serve
