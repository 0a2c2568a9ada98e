#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorvane {

// The text with each %1..%9 replaced by the value of that number; any other % stays as it is.
// Texts handed in by the window in the director's language carry their numbers this way.
std::string fill(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace quorvane
