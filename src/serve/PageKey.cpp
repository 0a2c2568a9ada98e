/*
 * Reads a request path into a page key by exact comparison, without decoding or normalising
 * anything. The root is matched whole; the numbered pages share one helper that strips the prefix
 * and takes the rest as the number.
 */
#include "serve/PageKey.h"

namespace quorvane::serve {

namespace {

// Enough digits for any round or pair number; longer ones cannot name a page.
constexpr qsizetype MaxDigits = 4;

std::optional<int> plainNumber(QByteArrayView digits) {
    // Refusing a leading zero also refuses "0" itself, so numbers start at 1 and each page has one
    // path.
    if (digits.isEmpty() || digits.size() > MaxDigits || digits.front() == '0') {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // "12" gives 1, then 1 * 10 + 2 = 12; four digits reach 9999 at most, so the int cannot
        // overflow.
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<PageKey> numberedPage(QByteArrayView path, QByteArrayView prefix,
                                    PageKey::Kind kind) {
    if (!path.startsWith(prefix)) {
        return std::nullopt;
    }
    const auto number = plainNumber(path.sliced(prefix.size()));
    if (!number) {
        return std::nullopt;
    }
    return PageKey{kind, *number};
}

} // namespace

std::optional<PageKey> pageKeyForPath(QByteArrayView path) {
    if (path == "/") {
        return PageKey{PageKey::Kind::Standings, 0};
    }
    if (auto round = numberedPage(path, "/round/", PageKey::Kind::Round)) {
        return round;
    }
    return numberedPage(path, "/pair/", PageKey::Kind::Pair);
}

} // namespace quorvane::serve
