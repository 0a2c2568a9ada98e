#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// A number of victory points, held in hundredths so that the two decimals of the 20-VP scales
// add up exactly and two pairs are level exactly when they are level to the hundredth. A whole
// number of VPs converts to it without a word, as every 25-VP figure is one; the other way round
// is always spelt out, so that no page can drop the decimals unnoticed.
class VP {
public:
    constexpr VP() = default;
    constexpr VP(int whole) : m_hundredths(static_cast<std::int64_t>(whole) * 100) {}

    static constexpr VP fromHundredths(std::int64_t hundredths) {
        VP vps;
        vps.m_hundredths = hundredths;
        return vps;
    }

    constexpr std::int64_t hundredths() const { return m_hundredths; }
    constexpr bool isWhole() const { return m_hundredths % 100 == 0; }
    // The whole VPs, the hundredths dropped towards zero.
    constexpr std::int64_t whole() const { return m_hundredths / 100; }

    constexpr VP& operator+=(VP other) {
        m_hundredths += other.m_hundredths;
        return *this;
    }
    friend constexpr VP operator+(VP a, VP b) { return a += b; }
    friend constexpr VP operator-(VP a, VP b) {
        return fromHundredths(a.m_hundredths - b.m_hundredths);
    }
    friend constexpr VP operator-(VP a) { return fromHundredths(-a.m_hundredths); }
    friend constexpr auto operator<=>(VP, VP) = default;

private:
    std::int64_t m_hundredths = 0;
};

// "15", "-3", or with two decimals "10.28", "-0.50": two decimals whenever twoDecimals is asked
// for (the event's scale has them) or the value is not whole.
std::string formatVPs(VP vps, bool twoDecimals);

// Reads what formatVPs writes: an optional sign, digits, and optionally a point with one or two
// digits after it. Nothing for any other text.
std::optional<VP> parseVPs(std::string_view text);

// For test messages and logs: the value with two decimals.
std::ostream& operator<<(std::ostream& out, VP vps);

} // namespace quorvane
