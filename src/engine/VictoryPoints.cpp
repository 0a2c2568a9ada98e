/*
 * Converts VPs to text and back, working in both directions on the signed count of hundredths.
 * Writing splits the magnitude into whole VPs and a remainder and puts the sign in front; parsing
 * takes the sign off, checks both parts as digits and only then converts them.
 */
#include "engine/VictoryPoints.h"

#include <charconv>
#include <ostream>

namespace quorvane {

std::string formatVPs(VP vps, bool twoDecimals) {
    const std::int64_t h = vps.hundredths();
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart in the
    // signed type.
    const std::uint64_t magnitude =
        h < 0 ? 0U - static_cast<std::uint64_t>(h) : static_cast<std::uint64_t>(h);
    // The sign is written on its own because the whole part can lose it: -50 hundredths have 0
    // whole VPs and must still read "-0.50".
    std::string text = h < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    if (twoDecimals || !vps.isWhole()) {
        const auto cents = magnitude % 100;
        text += '.';
        text += static_cast<char>('0' + cents / 10);
        text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

namespace {

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

std::optional<VP> parseVPs(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    // Nine digits of whole VPs keep every figure far inside the 64-bit hundredths.
    if (!allDigits(whole) || whole.size() > 9 ||
        (point != std::string_view::npos &&
         (fraction.empty() || fraction.size() > 2 || !allDigits(fraction)))) {
        return std::nullopt;
    }
    std::int64_t units = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), units);
    std::int64_t cents = 0;
    if (!fraction.empty()) {
        std::from_chars(fraction.data(), fraction.data() + fraction.size(), cents);
        // A single digit counts tenths: "7.5" gives 5, made 50 here, and so 750 hundredths.
        cents *= fraction.size() == 1 ? 10 : 1;
    }
    const std::int64_t hundredths = units * 100 + cents;
    return VP::fromHundredths(negative ? -hundredths : hundredths);
}

std::ostream& operator<<(std::ostream& out, VP vps) {
    return out << formatVPs(vps, true);
}

} // namespace quorvane
