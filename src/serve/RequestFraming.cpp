/*
 * Gathers what the length and encoding headers say about a request's end, one header at a time and
 * in any order; the verdicts hold once all have been taken.
 */
#include "serve/RequestFraming.h"

#include <algorithm>
#include <cctype>

namespace quorvane::serve {

namespace {

bool sameName(std::string_view name, std::string_view lowerName) {
    return std::ranges::equal(name, lowerName, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

bool isPlainNumber(std::string_view value) {
    return !value.empty() &&
           std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void RequestFraming::take(std::string_view name, std::string_view value) {
    if (sameName(name, "content-length")) {
        ++m_lengths;
        m_lengthsAreNumbers = m_lengthsAreNumbers && isPlainNumber(value);
        // "00" is a length of zero and means no body; looking for another character avoids
        // converting a number that might overflow.
        m_bodyLength = m_bodyLength || value.find_first_not_of('0') != std::string_view::npos;
    } else if (sameName(name, "transfer-encoding")) {
        m_transferEncoding = true;
    }
}

bool RequestFraming::isSound() const {
    return m_lengths == 0 || (m_lengths == 1 && m_lengthsAreNumbers && !m_transferEncoding);
}

} // namespace quorvane::serve
