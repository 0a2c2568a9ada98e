#pragma once

// Characters of a text taken many at once, so that a character class can be found in all of
// them without a branch on each: eight as one 64-bit word, the first in the lowest byte, only for
// processors of that byte order (std::endian::little); or sixteen as a line of numbers.

#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quorvane::words {

constexpr std::uint64_t Ones = 0x0101010101010101U;

inline std::uint64_t load(const char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Zero in each byte that is a digit: its high half is 3 and its low half below 10.
inline std::uint64_t notDigitBytes(std::uint64_t word) {
    constexpr std::uint64_t High = 0xF0F0F0F0F0F0F0F0U;
    constexpr std::uint64_t Low = 0x0F0F0F0F0F0F0F0FU;
    return ((word & High) ^ (Ones * 0x30U)) | (((word & Low) + Ones * 0x06U) & High);
}

// The value of the first length (1 to 8) bytes of word, all digits: moved to the top of the word
// behind leading zeros, then combined in pairs, fours and eights by multiplication.
inline std::uint32_t digitsValue(std::uint64_t word, int length) {
    if (length <= 4) {
        // Nearly every number has at most four digits: half a word takes one step less.
        std::uint32_t half = (static_cast<std::uint32_t>(word) << (8 * (4 - length))) & 0x0F0F0F0FU;
        half = (half * 10 + (half >> 8)) & 0x00FF00FFU;
        return (half * 100 + (half >> 16)) & 0xFFFFU;
    }
    std::uint64_t digits = (word << (8 * (8 - length))) & 0x0F0F0F0F0F0F0F0FU;
    digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFU;
    digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFFU;
    return static_cast<std::uint32_t>((digits * 10000 + (digits >> 32)) & 0xFFFFFFFFU);
}

// A line of numbers in sixteen characters, bit i for character i. A plain line is made of
// blanks, digits, and minus signs each between a blank and a digit, as the writer writes it.
struct SixteenNumbers {
    unsigned lineEnds;   // CR
    unsigned notPlain;   // anything else, and the fifth digit of a run and those after it
    unsigned lastDigits; // the last digit of each run of digits
    // At the last digit of a run of at most four digits, the run's value, negative after a
    // minus; nothing defined elsewhere.
    std::int16_t values[16];
};

// The classes of sixteen characters that a place as the writer writes it is made of, bit i for
// character i.
struct SixteenClasses {
    unsigned blanks;
    unsigned digits;
    unsigned points;
    unsigned separators; // code 32 or below
};

#ifdef __SSE2__
// Flags the bytes of x that are at most highest, taken as unsigned.
inline __m128i atMost(__m128i x, char highest) {
    return _mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8(highest)), x);
}

// The values of all the numbers at once, with the vector instructions every x86-64 processor
// has: a run's last two digits are combined in one step, the two before them in a second, so
// that no step depends on where a number begins or how long it is.
inline SixteenNumbers sixteenNumbers(const char* p) {
    const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto equal = [text](char c) { return _mm_cmpeq_epi8(text, _mm_set1_epi8(c)); };
    // Byte i of before(x) is byte i - 1 of x, of after(x) byte i + 1; zero beyond the sixteen.
    const auto before = [](__m128i x) { return _mm_slli_si128(x, 1); };
    const auto after = [](__m128i x) { return _mm_srli_si128(x, 1); };
    // A digit's value is below 10 when taken as unsigned; every other byte's is not.
    const __m128i offsets = _mm_sub_epi8(text, _mm_set1_epi8('0'));
    const __m128i digits = atMost(offsets, 9);
    const __m128i minus = equal('-');
    const __m128i blanks = equal(' ');
    const __m128i second = _mm_and_si128(digits, before(digits)); // a digit after a digit
    const __m128i third = _mm_and_si128(second, before(second));  // the third in a run or later
    const __m128i fifth = _mm_and_si128(third, _mm_slli_si128(third, 2));
    const __m128i signs = _mm_and_si128(minus, _mm_and_si128(before(blanks), after(digits)));
    const __m128i plain = _mm_or_si128(_mm_or_si128(blanks, digits), signs);

    // The value of the last two digits up to each digit, and that of the two before them.
    const __m128i ones = _mm_and_si128(offsets, digits);
    const __m128i tens = _mm_slli_epi16(_mm_add_epi8(ones, _mm_slli_epi16(ones, 2)), 1);
    const __m128i lastTwo = _mm_add_epi8(ones, _mm_and_si128(before(tens), second));
    const __m128i twoBefore = _mm_and_si128(_mm_slli_si128(lastTwo, 2), third);
    // The digits of a negative number: the first after its minus, then the second, then the
    // third and fourth from the first and second.
    __m128i negative = _mm_and_si128(digits, before(minus));
    negative = _mm_or_si128(negative, _mm_and_si128(second, before(negative)));
    negative = _mm_or_si128(negative, _mm_and_si128(third, _mm_slli_si128(negative, 2)));

    // Each last two digits beside the two before them, as 16-bit pairs that one multiply-add
    // turns into 32-bit values, packed back to 16 bits.
    const __m128i zero = _mm_setzero_si128();
    const __m128i weights = _mm_set1_epi32(100 << 16 | 1);
    const auto values = [&](__m128i pairs) {
        return _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(pairs, zero), weights),
                               _mm_madd_epi16(_mm_unpackhi_epi8(pairs, zero), weights));
    };
    const auto withSign = [](__m128i magnitude, __m128i flip) {
        return _mm_sub_epi16(_mm_xor_si128(magnitude, flip), flip);
    };
    SixteenNumbers line;
    line.lineEnds = static_cast<unsigned>(_mm_movemask_epi8(equal('\r')));
    line.notPlain = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(fifth, plain)));
    line.lastDigits =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(after(digits), digits)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(line.values),
                     withSign(values(_mm_unpacklo_epi8(lastTwo, twoBefore)),
                              _mm_unpacklo_epi8(negative, negative)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(line.values + 8),
                     withSign(values(_mm_unpackhi_epi8(lastTwo, twoBefore)),
                              _mm_unpackhi_epi8(negative, negative)));
    return line;
}

inline SixteenClasses sixteenClasses(const char* p) {
    const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto mask = [](__m128i flags) { return static_cast<unsigned>(_mm_movemask_epi8(flags)); };
    return {mask(_mm_cmpeq_epi8(text, _mm_set1_epi8(' '))),
            mask(atMost(_mm_sub_epi8(text, _mm_set1_epi8('0')), 9)),
            mask(_mm_cmpeq_epi8(text, _mm_set1_epi8('.'))), mask(atMost(text, ' '))};
}
#else
// The same, one character at a time.
inline SixteenNumbers sixteenNumbers(const char* p) {
    constexpr int Size = 16;
    const auto isDigit = [p](int i) { return i >= 0 && i < Size && p[i] >= '0' && p[i] <= '9'; };
    const auto is = [p](int i, char c) { return i >= 0 && i < Size && p[i] == c; };
    SixteenNumbers line{};
    int run = 0;
    std::uint32_t value = 0; // wraps on a long run, whose value is not wanted
    bool negative = false;
    for (int i = 0; i < Size; ++i) {
        const unsigned bit = 1U << i;
        const bool digit = isDigit(i);
        const bool sign = is(i, '-') && is(i - 1, ' ') && isDigit(i + 1);
        negative = digit && (run == 0 ? is(i - 1, '-') : negative);
        run = digit ? run + 1 : 0;
        value = digit ? value * 10 + static_cast<std::uint32_t>(p[i] - '0') : 0;
        const std::uint32_t signedValue = negative ? 0U - value : value;
        line.values[i] = static_cast<std::int16_t>(signedValue & 0xFFFFU);
        line.lineEnds |= is(i, '\r') ? bit : 0;
        line.notPlain |= is(i, ' ') || (digit && run < 5) || sign ? 0 : bit;
        line.lastDigits |= digit && !isDigit(i + 1) ? bit : 0;
    }
    return line;
}

inline SixteenClasses sixteenClasses(const char* p) {
    SixteenClasses classes{};
    for (int i = 0; i < 16; ++i) {
        const unsigned bit = 1U << i;
        const auto c = static_cast<unsigned char>(p[i]);
        classes.blanks |= c == ' ' ? bit : 0;
        classes.digits |= c >= '0' && c <= '9' ? bit : 0;
        classes.points |= c == '.' ? bit : 0;
        classes.separators |= c <= ' ' ? bit : 0;
    }
    return classes;
}
#endif

} // namespace quorvane::words
