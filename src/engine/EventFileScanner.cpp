#include "engine/EventFileScanner.h"

#include "engine/EventFile.h"
#include "engine/IntConv.h"
#include "engine/TextEncoding.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace quorvane {

namespace {

bool isSeparator(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// A place as the writer writes it, such as 12.500: the thousandths as a whole number divided by
// 1000, which gives the double nearest the decimal number, as from_chars does, in a fraction of
// its time.
double placeOf(std::uint64_t thousandths) {
    return static_cast<double>(thousandths) / 1000.0;
}

std::optional<double> placeWithThreeDecimals(std::string_view token) {
    constexpr std::size_t MostWholeDigits = 9;
    const std::size_t point = token.size() - 4;
    if (token.size() < 5 || token.size() > MostWholeDigits + 4 || token[point] != '.') {
        return std::nullopt;
    }
    std::uint64_t thousandths = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (i == point) {
            continue;
        }
        if (token[i] < '0' || token[i] > '9') {
            return std::nullopt;
        }
        thousandths = thousandths * 10 + static_cast<std::uint64_t>(token[i] - '0');
    }
    return placeOf(thousandths);
}

} // namespace

EventFileScanner::EventFileScanner(std::string_view text)
    : m_begin(text.data()), m_pos(text.data()), m_end(text.data() + text.size()),
      m_item(text.data()) {}

// CR LF is one line end, so a CR counts only when no LF follows it.
int EventFileScanner::lineAt(const char* position) const {
    int line = 1;
    for (const char* p = m_begin; p != position; ++p) {
        if (*p == '\n' || (*p == '\r' && (p + 1 == m_end || p[1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

const char* EventFileScanner::fileEnd() const {
    return std::find(m_begin, m_end, EndOfFileMark);
}

int EventFileScanner::lineCount() const {
    const char* end = fileEnd();
    const bool endsWithLineEnd = end != m_begin && isLineEnd(end[-1]);
    return lineAt(end) - (endsWithLineEnd ? 1 : 0);
}

bool EventFileScanner::afterLineEnd() const {
    if (m_pos != m_end && *m_pos == EndOfFileMark) {
        return true;
    }
    return m_pos != m_begin && isLineEnd(m_pos[-1]);
}

bool EventFileScanner::onlySeparatorsLeft() const {
    const char* p = afterSeparators(m_pos);
    return p == m_end || *p == EndOfFileMark;
}

std::string_view EventFileScanner::tokenAt(const char* p) const {
    const char* end = std::find_if(p, m_end, isSeparator);
    return {p, static_cast<std::size_t>(end - p)};
}

void EventFileScanner::notANumber(std::string_view token) const {
    throw EventFileError(EventFileOperation::Load, "", itemLine(),
                         quotedExcerpt(textFromFile(token)) + " stands where a number belongs");
}

// StrToInt reads what else the file may hold (the sign "+", hexadecimal, nine or ten digits) and
// refuses what is no number.
const char* EventFileScanner::otherIntAt(const char* p, int& value) {
    const std::string_view token = tokenAt(p);
    if (token.empty()) {
        return nullptr;
    }
    const auto converted = StrToInt(token);
    if (!converted) {
        notANumber(token);
    }
    value = *converted;
    return token.data() + token.size();
}

// Up to eight digits before the point, blanks before them and a separator after the three
// after it, all in the sixteen characters from p, which are looked at in one go: with a branch
// on each character, the varying number of blanks and digits would be mispredicted on nearly
// every place.
const char* EventFileScanner::plainPlaceAt(const char* p, double& value) {
    if (std::endian::native != std::endian::little || m_end - p < 24) {
        return nullptr; // the digits are taken eight characters at a time
    }
    const words::SixteenClasses classes = words::sixteenClasses(p);
    const int start = std::countr_zero(~classes.blanks);
    const int whole = std::countr_one(classes.digits >> start);
    const int point = start + whole;
    const bool plain = whole >= 1 && whole <= 8 && point <= 11 && (classes.points >> point & 1U) &&
                       (classes.digits >> (point + 1) & 7U) == 7U &&
                       (classes.separators >> (point + 4) & 1U);
    if (!plain) {
        return nullptr;
    }
    m_item = p + start;
    const std::uint64_t units = words::digitsValue(words::load(p + start), whole);
    value = placeOf(units * 1000 + words::digitsValue(words::load(p + point + 1), 3));
    return p + point + 4;
}

const char* EventFileScanner::otherRealAt(const char* p, double& value) {
    p = afterSeparators(p);
    m_item = p;
    const std::string_view token = tokenAt(p);
    if (token.empty()) {
        return nullptr;
    }
    if (const auto place = placeWithThreeDecimals(token)) {
        value = *place;
        return token.data() + token.size();
    }
    std::string_view digits = token;
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') {
        digits.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        notANumber(token);
    }
    return token.data() + token.size();
}

const char* EventFileScanner::lineEndAt(const char* p) const {
    return std::find_if(p, m_end, [](char c) { return isLineEnd(c) || c == EndOfFileMark; });
}

const char* EventFileScanner::afterRestOfLine(const char* p) const {
    p = lineEndAt(p);
    if (p == m_end || *p == EndOfFileMark) {
        return p;
    }
    if (*p++ == '\r' && p != m_end && *p == '\n') {
        ++p;
    }
    return p;
}

std::optional<std::string> EventFileScanner::nextText() {
    m_item = m_pos;
    if (m_pos == m_end || *m_pos == EndOfFileMark) {
        return std::nullopt;
    }
    const char* end = lineEndAt(m_pos);
    const std::string_view line(m_pos, static_cast<std::size_t>(end - m_pos));
    m_pos = afterRestOfLine(end);
    return textFromFile(line);
}

} // namespace quorvane
