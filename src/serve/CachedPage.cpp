#include "serve/CachedPage.h"

#include <QHashFunctions>
#include <QList>

#include <zlib.h>

namespace quorvane::serve {

namespace {

// A fixed seed, so the same bytes get the same tag in every run of the server and a phone's
// cached page stays good across a restart.
constexpr size_t TagSeed = 0x5157'6172'6e65ULL;

// zlib's window bits plus 16 ask for the gzip wrapper.
constexpr int GzipWindowBits = 15 + 16;
constexpr int GzipMemoryLevel = 8;

QByteArrayView withoutWeakPrefix(QByteArrayView tag) {
    return tag.startsWith("W/") ? tag.sliced(2) : tag;
}

QByteArray tagOf(const QByteArray& body, QByteArrayView suffix) {
    const auto hash = static_cast<quint64>(qHash(QByteArrayView(body), TagSeed));
    return '"' + QByteArray::number(hash, 16) + '-' + QByteArray::number(body.size(), 16) +
           suffix.toByteArray() + '"';
}

// Empty when zlib fails, which only a lack of memory can bring about; the page then goes out
// plain only.
QByteArray gzipped(const QByteArray& plain) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, GzipMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(plain.size()))),
                   Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const bool finished = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.truncate(finished ? static_cast<qsizetype>(stream.total_out) : 0);
    deflateEnd(&stream);
    return out;
}

// The weight of a "q=" parameter; 1 when the parameter is another one.
double quality(const QByteArray& parameter) {
    const QByteArray trimmed = parameter.trimmed();
    if (!trimmed.startsWith("q=")) {
        return 1;
    }
    bool isNumber = false;
    const double q = trimmed.mid(2).toDouble(&isNumber);
    return isNumber ? q : 0;
}

} // namespace

CachedPage cachedPage(const std::string& html) {
    CachedPage page;
    page.plain.body = QByteArray(html.data(), static_cast<qsizetype>(html.size()));
    page.plain.etag = tagOf(page.plain.body, {});
    page.gzip.body = gzipped(page.plain.body);
    if (!page.gzip.body.isEmpty()) {
        page.gzip.etag = tagOf(page.plain.body, "-gzip");
    }
    return page;
}

bool matchesIfNoneMatch(QByteArrayView ifNoneMatch, QByteArrayView etag) {
    const QByteArrayView wanted = withoutWeakPrefix(etag);
    for (const QByteArray& listed : ifNoneMatch.toByteArray().split(',')) {
        const QByteArray tag = listed.trimmed();
        if (tag == "*" || withoutWeakPrefix(tag) == wanted) {
            return true;
        }
    }
    return false;
}

bool acceptsGzip(QByteArrayView acceptEncoding) {
    for (const QByteArray& listed : acceptEncoding.toByteArray().split(',')) {
        const QList<QByteArray> parts = listed.split(';');
        if (parts.front().trimmed().toLower() == "gzip") {
            return parts.size() < 2 || quality(parts[1]) > 0;
        }
    }
    return false;
}

} // namespace quorvane::serve
