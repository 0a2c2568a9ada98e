#include "engine/EventFileScanner.h"

#include "engine/EventFile.h"
#include "engine/IntConv.h"
#include "engine/TextEncoding.h"

#include <charconv>
#include <cmath>

namespace quorvane {

namespace {

constexpr char EndOfFileMark = '\x1A';

bool isSeparator(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Enough of a wrong item to recognise it in a message, cut at a character boundary.
std::string quoted(std::string_view token) {
    constexpr std::size_t Longest = 24;
    std::string text = textFromFile(token);
    if (text.size() > Longest) {
        std::size_t cut = Longest;
        while ((static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
            --cut;
        }
        text = text.substr(0, cut) + "...";
    }
    return "\"" + text + "\"";
}

} // namespace

EventFileScanner::EventFileScanner(std::string_view text)
    : m_pos(text.data()), m_end(text.data() + text.substr(0, text.find(EndOfFileMark)).size()) {}

void EventFileScanner::passLineEnd() {
    if (m_pos == m_end) {
        return;
    }
    const char first = *m_pos++;
    if (first == '\r' && m_pos != m_end && *m_pos == '\n') {
        ++m_pos;
    }
    ++m_line;
}

void EventFileScanner::skipSeparators() {
    while (m_pos != m_end && isSeparator(*m_pos)) {
        if (isLineEnd(*m_pos)) {
            passLineEnd();
        } else {
            ++m_pos;
        }
    }
    m_itemLine = m_line;
}

std::string_view EventFileScanner::nextToken() {
    skipSeparators();
    const char* start = m_pos;
    while (m_pos != m_end && !isSeparator(*m_pos)) {
        ++m_pos;
    }
    return {start, static_cast<std::size_t>(m_pos - start)};
}

void EventFileScanner::notANumber(std::string_view token) const {
    throw EventFileError(EventFileOperation::Load, "", m_itemLine,
                         quoted(token) + " stands where a number belongs");
}

// The plain decimal form the writer produces, up to nine digits so that it cannot overflow, is
// read on the fast road as it is passed over; StrToInt reads what else the file may hold (the
// sign "+", hexadecimal, ten digits) and refuses what is no number.
int EventFileScanner::nextInt() {
    skipSeparators();
    const char* p = m_pos;
    const bool negative = p != m_end && *p == '-';
    if (negative) {
        ++p;
    }
    const char* digits = p;
    int value = 0;
    while (p != m_end && *p >= '0' && *p <= '9' && p - digits < 9) {
        value = value * 10 + (*p - '0');
        ++p;
    }
    if (p != digits && (p == m_end || isSeparator(*p))) {
        m_pos = p;
        return negative ? -value : value;
    }
    const std::string_view token = nextToken();
    if (token.empty()) {
        return 0;
    }
    const auto converted = StrToInt(token);
    if (!converted) {
        notANumber(token);
    }
    return *converted;
}

double EventFileScanner::nextReal() {
    const std::string_view token = nextToken();
    if (token.empty()) {
        return 0.0;
    }
    std::string_view digits = token;
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') {
        digits.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        notANumber(token);
    }
    return value;
}

void EventFileScanner::skipLine() {
    while (m_pos != m_end && !isLineEnd(*m_pos)) {
        ++m_pos;
    }
    passLineEnd();
}

std::string EventFileScanner::nextText() {
    m_itemLine = m_line;
    const char* start = m_pos;
    while (m_pos != m_end && !isLineEnd(*m_pos)) {
        ++m_pos;
    }
    const std::string_view line(start, static_cast<std::size_t>(m_pos - start));
    passLineEnd();
    return textFromFile(line);
}

} // namespace quorvane
