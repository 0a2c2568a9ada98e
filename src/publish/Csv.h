#pragma once

#include <string>
#include <vector>

namespace quorvane::publish {

// Rows of cell texts as CSV (RFC 4180): fields separated by commas, each record ending in CR LF,
// and a field that holds a comma, a double quote, a CR or an LF enclosed in double quotes with
// its own double quotes doubled. The texts are written as they are, so UTF-8 stays UTF-8.
std::string csvText(const std::vector<std::vector<std::string>>& rows);

} // namespace quorvane::publish
