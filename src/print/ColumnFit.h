#pragma once

#include <vector>

namespace quorvane::print {

// The width to which the columns that may give way are narrowed, so that a table fits across
// room: extra (margins and gaps) plus every column, each column that gives way no wider than
// the result. The result lies between floor and ceiling: ceiling when the table fits so, or when
// it would not fit even at floor (and is to be split across sheets), otherwise the widest that
// fits.
long long widthToFit(const std::vector<long long>& widths, const std::vector<bool>& givesWay,
                     long long extra, long long room, long long floor, long long ceiling);

} // namespace quorvane::print
