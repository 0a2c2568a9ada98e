#pragma once

#include <optional>
#include <string_view>

namespace quorvane {

// Reads an integer the way every page and the event file take numbers: optional leading
// blanks, then either an optional sign and decimal digits, or a hexadecimal number introduced by
// "$", "x" or "0x" (x in either case). An empty text, trailing blanks, any other character or a
// value outside the 32-bit signed range gives no value.
std::optional<int> StrToInt(std::string_view text);

} // namespace quorvane
