#pragma once

// Eight characters of a text taken at once as one 64-bit word, the first in the lowest byte, so
// that a character class can be found in all of them without a branch on each. The masks flag a
// byte by its bit 7. Only for processors of that byte order (std::endian::little).

#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quorvane::words {

constexpr std::uint64_t Ones = 0x0101010101010101U;
constexpr std::uint64_t HighBits = 0x8080808080808080U;
constexpr std::uint64_t LowSevenBits = 0x7F7F7F7F7F7F7F7FU;

inline std::uint64_t load(const char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Bit 7 set in each byte that is zero.
inline std::uint64_t zeroBytes(std::uint64_t word) {
    return ~(((word & LowSevenBits) + LowSevenBits) | word) & HighBits;
}

inline std::uint64_t bytesEqualTo(std::uint64_t word, char c) {
    return zeroBytes(word ^ (Ones * static_cast<unsigned char>(c)));
}

// Zero in each byte that is a digit: its high half is 3 and its low half below 10.
inline std::uint64_t notDigitBytes(std::uint64_t word) {
    constexpr std::uint64_t High = 0xF0F0F0F0F0F0F0F0U;
    constexpr std::uint64_t Low = 0x0F0F0F0F0F0F0F0FU;
    return ((word & High) ^ (Ones * 0x30U)) | (((word & Low) + Ones * 0x06U) & High);
}

inline std::uint64_t digitBytes(std::uint64_t word) {
    return zeroBytes(notDigitBytes(word));
}

// Bit i set where byte i is flagged: the multiplication gathers the eight flags in the top byte.
inline unsigned byteMask(std::uint64_t flags) {
    return static_cast<unsigned>(((flags >> 7) * 0x0102040810204080U) >> 56);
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

// The classes of sixteen characters that a line of numbers is made of, bit i for character i.
struct SixteenMasks {
    unsigned lineEnds; // CR
    unsigned minus;
    unsigned digits;
    unsigned blanks;
};

#ifdef __SSE2__
// With the vector instructions every x86-64 processor has, each class takes two or three.
inline SixteenMasks sixteenMasks(const char* p) {
    const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto equal = [text](char c) {
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(text, _mm_set1_epi8(c))));
    };
    // Bytes from 0x80 compare as negative and so fall below '0'.
    const __m128i digits = _mm_and_si128(_mm_cmpgt_epi8(text, _mm_set1_epi8('0' - 1)),
                                         _mm_cmplt_epi8(text, _mm_set1_epi8('9' + 1)));
    return {equal('\r'), equal('-'), static_cast<unsigned>(_mm_movemask_epi8(digits)), equal(' ')};
}
#else
inline SixteenMasks sixteenMasks(const char* p) {
    const std::uint64_t first = load(p);
    const std::uint64_t second = load(p + 8);
    const auto mask = [first, second](auto flags) {
        return byteMask(flags(first)) | byteMask(flags(second)) << 8;
    };
    return {mask([](std::uint64_t w) { return bytesEqualTo(w, '\r'); }),
            mask([](std::uint64_t w) { return bytesEqualTo(w, '-'); }),
            mask([](std::uint64_t w) { return digitBytes(w); }),
            mask([](std::uint64_t w) { return bytesEqualTo(w, ' '); })};
}
#endif

} // namespace quorvane::words
