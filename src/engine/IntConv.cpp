/*
 * Turns text into an int in two stages: a prefix or sign is taken off first, then the remaining
 * digits are read as a 64-bit magnitude and held against the int range. A failure at either stage
 * comes back as an empty optional.
 */
#include "engine/IntConv.h"

#include <cstdint>
#include <limits>

namespace quorvane {

namespace {

int digitValue(char c, int base) {
    // 99 lies above both bases, so a character that is no digit ends as -1.
    int value = 99;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

// The digits must fill the rest of the text; the magnitude may reach 2^31 so that the most
// negative int can be written in decimal.
std::optional<std::int64_t> readMagnitude(std::string_view digits, int base) {
    if (digits.empty()) {
        return std::nullopt;
    }
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t value = 0;
    for (const char c : digits) {
        const int d = digitValue(c, base);
        if (d < 0) {
            return std::nullopt;
        }
        value = value * base + d;
        // Checked after each digit, so value is at most 2^31 before the next multiplication and
        // cannot overflow 64 bits.
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

// The digits of a hexadecimal number, when the text starts with one of its prefixes.
std::optional<std::string_view> hexDigits(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        return text.substr(2);
    }
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        return text.substr(1);
    }
    return std::nullopt;
}

std::optional<int> inIntRange(std::int64_t value) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

std::optional<int> StrToInt(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);
    // A hexadecimal number takes no sign: "-$10" has no prefix at its start, is read as decimal
    // and fails at the "$".
    if (const auto hex = hexDigits(text)) {
        const auto magnitude = readMagnitude(*hex, 16);
        return magnitude ? inIntRange(*magnitude) : std::nullopt;
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const auto magnitude = readMagnitude(text, 10);
    if (!magnitude) {
        return std::nullopt;
    }
    // The sign goes on before the range check: 2147483648 fits only when negated, so "-2147483648"
    // is read and "2147483648" gives no value.
    return inIntRange(negative ? -*magnitude : *magnitude);
}

} // namespace quorvane
