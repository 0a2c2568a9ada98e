/*
 * Turns whole numbers and VPs into text, for appending or as a new string.
 */
#include "publish/Figures.h"

#include <charconv>

namespace quorvane::publish {

void appendNumber(std::string& out, int value) {
    // Room for the longest 32-bit value, "-2147483648", at 11 characters; to_chars adds no
    // terminator.
    char digits[12];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, error == std::errc() ? end : digits);
}

std::string numberText(int value) {
    std::string out;
    appendNumber(out, value);
    return out;
}

void appendVPs(std::string& out, VP vps, VPScale scale) {
    out += formatVPs(vps, scale);
}

std::string vpsText(VP vps, VPScale scale) {
    return formatVPs(vps, scale);
}

} // namespace quorvane::publish
