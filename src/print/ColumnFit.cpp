/*
 * Finds by bisection the widest limit for the columns that give way, totalling the table anew for
 * each limit tried.
 */
#include "print/ColumnFit.h"

#include <algorithm>
#include <cstddef>

namespace quorvane::print {

namespace {

long long widthWithin(const std::vector<long long>& widths, const std::vector<bool>& givesWay,
                      long long extra, long long limit) {
    long long total = extra;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        // A column beyond the end of givesWay keeps its full width.
        total += c < givesWay.size() && givesWay[c] ? std::min(widths[c], limit) : widths[c];
    }
    return total;
}

} // namespace

long long widthToFit(const std::vector<long long>& widths, const std::vector<bool>& givesWay,
                     long long extra, long long room, long long floor, long long ceiling) {
    long long low = std::max(floor, 1LL);
    long long high = std::max(low, ceiling);
    if (widthWithin(widths, givesWay, extra, high) <= room ||
        widthWithin(widths, givesWay, extra, low) > room) {
        return high;
    }
    // The total grows with the limit, so the widest limit that fits is found by halving.
    while (low < high) {
        // Rounded up so that the range shrinks each time: with low 4 and high 5 the middle is 5,
        // while rounding down would try 4 for ever once it fits. low itself always fits.
        const long long middle = (low + high + 1) / 2;
        if (widthWithin(widths, givesWay, extra, middle) <= room) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

} // namespace quorvane::print
