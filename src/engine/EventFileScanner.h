#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Takes an event file's text apart into its items, the way the file's lines are read: LF, CR or
// CR LF end a line, a Ctrl-Z (code 26) ends the file, numbers are separated by any run of
// characters of code 32 or below (line ends included), and a text is the whole of a line. At the
// end of the file an item reads as no value.
//
// Lines are counted only when a message needs one, so that reading an item costs no more than
// passing over its characters.
class EventFileScanner {
public:
    explicit EventFileScanner(std::string_view text);

    // Decimal with an optional sign, or hexadecimal introduced by "$", "x" or "0x", in the
    // 32-bit signed range. Throws EventFileError naming the line for anything else.
    std::optional<int> nextInt() {
        skipSeparators();
        if (const auto value = plainDecimal()) {
            return value;
        }
        return otherInt();
    }
    // A finite decimal number such as 1.500. Throws EventFileError naming the line otherwise.
    std::optional<double> nextReal();
    // Passes over what is left of the line the last number stood on, and its line end.
    void skipLine();
    // The rest of the current line, and its line end; as UTF-8.
    std::optional<std::string> nextText();

    // True when nothing but separators stands before the end of the file.
    bool onlySeparatorsLeft() const;

    // The line, counted from 1, on which the last item read stood.
    int itemLine() const { return lineAt(m_item); }
    // The number of lines the file has: the last one counts even without a line end.
    int lineCount() const;

private:
    void skipSeparators() {
        while (m_pos != m_end && static_cast<unsigned char>(*m_pos) <= ' ') {
            ++m_pos;
        }
        m_item = m_pos;
    }

    // The plain decimal form the writer produces, up to nine digits so that it cannot overflow,
    // read as it is passed over; no value for anything else, which is then read again.
    std::optional<int> plainDecimal() {
        const char* p = m_pos;
        const bool negative = p != m_end && *p == '-';
        p += negative ? 1 : 0;
        const char* digits = p;
        int value = 0;
        while (p != m_end && static_cast<unsigned>(*p - '0') < 10U && p - digits < 9) {
            value = value * 10 + (*p - '0');
            ++p;
        }
        if (p == digits || (p != m_end && static_cast<unsigned char>(*p) > ' ')) {
            return std::nullopt;
        }
        m_pos = p;
        return negative ? -value : value;
    }

    std::optional<int> otherInt();
    // The next run of characters above code 32; empty at the end of the file.
    std::string_view nextToken();
    void passLineEnd();
    int lineAt(const char* position) const;
    [[noreturn]] void notANumber(std::string_view token) const;

    const char* m_begin;
    const char* m_pos;
    const char* m_end;
    const char* m_item; // where the last item read begins
};

} // namespace quorvane
