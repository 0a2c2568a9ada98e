#pragma once

#include <QByteArrayView>
#include <optional>

namespace quorvane::serve {

// One of the pages the server knows: the standings at "/", a round at "/round/N", a pair at
// "/pair/P".
struct PageKey {
    enum class Kind { Standings, Round, Pair };
    Kind kind = Kind::Standings;
    int number = 0; // the round or the pair; 0 for the standings

    friend bool operator==(const PageKey&, const PageKey&) = default;
};

// The page a request path names, read from the path exactly as it came in (still
// percent-encoded): "/", "/round/N" or "/pair/N" with N written in plain decimal digits, no
// leading zero, no sign and no trailing slash. Anything else, a dot segment, an encoded
// character or a number too long to be a round or a pair included, names no page. Whether the
// number lies within the event is for the caller to decide.
std::optional<PageKey> pageKeyForPath(QByteArrayView path);

} // namespace quorvane::serve
