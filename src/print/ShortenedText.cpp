#include "print/ShortenedText.h"

#include <QTextBoundaryFinder>
#include <vector>

namespace quorvane::print {

namespace {

const QString Ellipsis = QStringLiteral("\u2026");

// The places between the text's graphemes, past its first.
std::vector<qsizetype> cutPlaces(const QString& text) {
    std::vector<qsizetype> places;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
         at = finder.toNextBoundary()) {
        places.push_back(at);
    }
    return places;
}

QString cutAt(const QString& text, qsizetype length) {
    return text.left(length).trimmed() + Ellipsis;
}

} // namespace

QString shortenedToWidth(const PrintSurface& surface, const QString& text, int width) {
    if (surface.textWidth(text) <= width) {
        return text;
    }
    const std::vector<qsizetype> places = cutPlaces(text);
    // The widths grow with the length cut, so the longest that fits is found by halving.
    std::size_t low = 0;
    std::size_t high = places.size();
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (surface.textWidth(cutAt(text, places[middle - 1])) <= width) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low == 0 ? Ellipsis : cutAt(text, places[low - 1]);
}

} // namespace quorvane::print
