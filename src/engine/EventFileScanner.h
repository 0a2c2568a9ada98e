#pragma once

#include "engine/TextWords.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Takes an event file's text apart into its items, the way the file's lines are read: LF, CR or
// CR LF end a line, a Ctrl-Z (code 26) ends the file, numbers are separated by any run of
// characters of code 32 or below (line ends included), and a text is the whole of a line. At the
// end of the file an item reads as no value.
//
// Lines are counted only when a message needs one, and the Ctrl-Z is not looked for ahead, so
// that reading an item costs no more than passing over its characters once: every reading stops
// where it meets one.
class EventFileScanner {
public:
    explicit EventFileScanner(std::string_view text);

    // The numbers of a line are read from a position the caller holds, and each gives back
    // where the reading goes on, so that the position stays in a register from one number to
    // the next rather than passing through memory: where each number starts depends on where
    // the one before ended, and that chain sets the speed of reading. At the end of the file a
    // number is not there, and the place given back is null.
    const char* position() const { return m_pos; }
    void moveTo(const char* position) { m_pos = position; }

    // Decimal with an optional sign, or hexadecimal introduced by "$", "x" or "0x", in the
    // 32-bit signed range. Throws EventFileError naming the line for anything else.
    const char* nextIntAt(const char* p, int& value) {
        p = afterSeparators(p);
        m_item = p;
        if (const char* next = plainDecimalAt(p, value)) {
            return next;
        }
        return otherIntAt(p, value);
    }
    // A finite decimal number such as 1.500. Throws EventFileError naming the line otherwise.
    const char* nextRealAt(const char* p, double& value) {
        if (const char* next = plainPlaceAt(p, value)) {
            return next;
        }
        return otherRealAt(p, value);
    }
    // The numbers of a line of N numbers only, as the writer writes them: blanks before each, a
    // minus sign or none, up to four digits, and CR LF right after the last, all within 16
    // characters, as nearly every line of a round is. Null for any other line, which is then
    // read number by number. The whole line is taken apart at once; only the line's end, not
    // each number's, lies on the chain from one line to the next.
    template <std::size_t N> const char* plainLineAt(const char* p, std::int16_t* values) {
        constexpr std::ptrdiff_t Window = 16;
        if (m_end - p <= Window) {
            return nullptr; // the LF after a CR in the last of the sixteen is looked at too
        }
        m_item = p;
        const words::SixteenNumbers line = words::sixteenNumbers(p);
        const int end = std::countr_zero(line.lineEnds);
        if (line.lineEnds == 0 || p[end + 1] != '\n') {
            return nullptr;
        }
        const unsigned before = (1U << end) - 1;
        unsigned numbers = line.lastDigits & before;
        if ((line.notPlain & before) != 0 || !holdsExactly<N>(numbers)) {
            return nullptr;
        }
        for (std::size_t i = 0; i < N; ++i) {
            values[i] = line.values[std::countr_zero(numbers)];
            numbers &= numbers - 1;
        }
        return p + end + 2;
    }

    // Past what is left of the line the last number stood on, and its line end.
    const char* afterLine(const char* p) const {
        if (m_end - p >= 2 && p[0] == '\r' && p[1] == '\n') {
            return p + 2; // the line end the writer puts right after the last number
        }
        return afterRestOfLine(p);
    }
    // The rest of the current line, and its line end; as UTF-8.
    std::optional<std::string> nextText();

    // True when the reading stands just after a line end or at a Ctrl-Z.
    bool afterLineEnd() const;
    // True when nothing but separators stands before the end of the file.
    bool onlySeparatorsLeft() const;

    // Past word when the text at p is word followed by a separator or the end of the text; null
    // otherwise.
    const char* afterWord(const char* p, std::string_view word) const {
        if (static_cast<std::size_t>(m_end - p) < word.size() ||
            std::string_view(p, word.size()) != word) {
            return nullptr;
        }
        const char* after = p + word.size();
        return after == m_end || static_cast<unsigned char>(*after) <= ' ' ? after : nullptr;
    }
    // The first character from p on that is no separator, or the end of the file.
    const char* skipSeparators(const char* p) const { return afterSeparators(p); }
    // The line, counted from 1, on which position stands; it counts every line before it.
    int lineOf(const char* position) const { return lineAt(position); }

    // The line, counted from 1, on which the last item read stood.
    int itemLine() const { return lineAt(m_item); }
    // The number of lines the file has: the last one counts even without a line end.
    int lineCount() const;

private:
    template <std::size_t N> static bool holdsExactly(unsigned bits) {
        for (std::size_t i = 1; i < N; ++i) {
            bits &= bits - 1;
        }
        return bits != 0 && (bits & (bits - 1)) == 0;
    }

    static constexpr char EndOfFileMark = '\x1A';

    const char* afterSeparators(const char* p) const {
        while (p != m_end && static_cast<unsigned char>(*p) <= ' ' && *p != EndOfFileMark) {
            ++p;
        }
        return p;
    }

    // The plain decimal form the writer produces, up to seven digits, read as it is passed
    // over; null for anything else, which is then read again.
    const char* plainDecimalAt(const char* p, int& value) const {
        const bool negative = p != m_end && *p == '-';
        p += negative ? 1 : 0;
        std::uint32_t magnitude = 0;
        const int length =
            m_end - p >= 8 ? eightDigitsAt(p, magnitude) : shortDigitsAt(p, magnitude);
        if (length == 0) {
            return nullptr;
        }
        value = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
        return p + length;
    }

    // The digits at p, when at least eight characters follow p. All eight are looked at in one
    // word, without a branch on each character: on a file's mix of number lengths such branches
    // are mispredicted nearly once a number.
    static int eightDigitsAt(const char* p, std::uint32_t& value) {
        if constexpr (std::endian::native != std::endian::little) {
            return 0;
        }
        const std::uint64_t word = words::load(p);
        const std::uint64_t notDigits = words::notDigitBytes(word);
        if (notDigits == 0) {
            return 0; // eight digits or more: the general road
        }
        const int length = std::countr_zero(notDigits) / 8;
        const auto after = static_cast<unsigned char>(word >> (8 * length));
        if (length == 0 || after > ' ') {
            return 0;
        }
        value = words::digitsValue(word, length);
        return length;
    }

    // The same near the end of the text, one character at a time.
    int shortDigitsAt(const char* p, std::uint32_t& value) const {
        value = 0;
        int length = 0;
        while (p + length != m_end && static_cast<unsigned>(p[length] - '0') < 10U) {
            value = value * 10 + static_cast<std::uint32_t>(p[length] - '0');
            ++length;
        }
        const bool ended = p + length == m_end || static_cast<unsigned char>(p[length]) <= ' ';
        return ended ? length : 0;
    }

    const char* otherIntAt(const char* p, int& value);
    const char* plainPlaceAt(const char* p, double& value);
    const char* otherRealAt(const char* p, double& value);
    // The first line end or Ctrl-Z from p on.
    const char* lineEndAt(const char* p) const;
    const char* afterRestOfLine(const char* p) const;
    // Where the file ends: at its first Ctrl-Z, or with the text.
    const char* fileEnd() const;
    // The run of characters above code 32 from p on.
    std::string_view tokenAt(const char* p) const;
    int lineAt(const char* position) const;
    [[noreturn]] void notANumber(std::string_view token) const;

    const char* m_begin;
    const char* m_pos;
    const char* m_end;  // of the text; the file may end before it, at a Ctrl-Z
    const char* m_item; // where the last item read begins
};

} // namespace quorvane
