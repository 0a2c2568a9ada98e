#include "serve/CachedPage.h"

#include <QHashFunctions>
#include <QList>

namespace quorvane::serve {

namespace {

// A fixed seed, so the same bytes get the same tag in every run of the server and a phone's
// cached page stays good across a restart.
constexpr size_t TagSeed = 0x5157'6172'6e65ULL;

QByteArrayView withoutWeakPrefix(QByteArrayView tag) {
    return tag.startsWith("W/") ? tag.sliced(2) : tag;
}

} // namespace

CachedPage cachedPage(const std::string& html) {
    CachedPage page;
    page.body = QByteArray(html.data(), static_cast<qsizetype>(html.size()));
    const auto hash = static_cast<quint64>(qHash(QByteArrayView(page.body), TagSeed));
    page.etag =
        '"' + QByteArray::number(hash, 16) + '-' + QByteArray::number(page.body.size(), 16) + '"';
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

} // namespace quorvane::serve
