#include "engine/TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace quorvane {

namespace {

unsigned byteAt(std::string_view bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

bool isContinuation(unsigned byte) {
    return (byte & 0xC0U) == 0x80U;
}

// The length of the well-formed sequence starting at i, or 0 when it is not one. The second
// byte's range is what rules out overlong forms, surrogates and values above U+10FFFF.
std::size_t sequenceLength(std::string_view bytes, std::size_t i) {
    const unsigned lead = byteAt(bytes, i);
    if (lead < 0x80U) {
        return 1;
    }
    std::size_t length = 0;
    unsigned secondLow = 0x80U;
    unsigned secondHigh = 0xBFU;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        secondLow = lead == 0xE0U ? 0xA0U : 0x80U;
        secondHigh = lead == 0xEDU ? 0x9FU : 0xBFU;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        secondLow = lead == 0xF0U ? 0x90U : 0x80U;
        secondHigh = lead == 0xF4U ? 0x8FU : 0xBFU;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) {
        return 0;
    }
    const unsigned second = byteAt(bytes, i + 1);
    if (second < secondLow || second > secondHigh) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!isContinuation(byteAt(bytes, i + k))) {
            return 0;
        }
    }
    return length;
}

// The code points of the bytes 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr std::uint16_t upperControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

unsigned windows1252CodePoint(unsigned byte) {
    return byte >= 0x80U && byte <= 0x9FU ? upperControls[byte - 0x80U] : byte;
}

// The byte of a code point in Windows-1252, or nothing when it has none.
std::optional<char> windows1252Byte(unsigned codePoint) {
    const auto byte = [](unsigned value) { return static_cast<char>(value); };
    if (codePoint < 0x80U || (codePoint >= 0xA0U && codePoint <= 0xFFU)) {
        return byte(codePoint);
    }
    for (unsigned i = 0; i < 32; ++i) {
        if (upperControls[i] == codePoint) {
            return byte(0x80U + i);
        }
    }
    return std::nullopt;
}

// The code point of the well-formed sequence of the given length at i.
unsigned decodeUtf8(std::string_view bytes, std::size_t i, std::size_t length) {
    constexpr unsigned leadBits[] = {0, 0x7FU, 0x1FU, 0x0FU, 0x07U};
    unsigned codePoint = byteAt(bytes, i) & leadBits[length];
    for (std::size_t k = 1; k < length; ++k) {
        codePoint = (codePoint << 6) | (byteAt(bytes, i + k) & 0x3FU);
    }
    return codePoint;
}

// The Windows-1252 form of valid UTF-8, or nothing when a character has none.
std::optional<std::string> utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = sequenceLength(utf8, i);
        const auto byte = windows1252Byte(decodeUtf8(utf8, i, length));
        if (!byte) {
            return std::nullopt;
        }
        out.push_back(*byte);
        i += length;
    }
    return out;
}

bool isAscii(std::string_view bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80U) {
            return false;
        }
    }
    return true;
}

// Every code point of Windows-1252 lies below U+10000.
void appendUtf8(std::string& out, unsigned codePoint) {
    auto put = [&out](unsigned byte) { out.push_back(static_cast<char>(byte)); };
    if (codePoint < 0x80U) {
        put(codePoint);
    } else if (codePoint < 0x800U) {
        put(0xC0U | (codePoint >> 6));
        put(0x80U | (codePoint & 0x3FU));
    } else {
        put(0xE0U | (codePoint >> 12));
        put(0x80U | ((codePoint >> 6) & 0x3FU));
        put(0x80U | (codePoint & 0x3FU));
    }
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = sequenceLength(bytes, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        appendUtf8(out, windows1252CodePoint(byteAt(bytes, i)));
    }
    return out;
}

std::string textForFile(std::string_view utf8) {
    if (isAscii(utf8) || !isValidUtf8(utf8)) {
        return std::string(utf8);
    }
    // "Ã¼" in Windows-1252 is the UTF-8 of "ü": such a text is kept in UTF-8, so that it reads
    // back as it was written.
    auto eightBit = utf8ToWindows1252(utf8);
    if (!eightBit || isValidUtf8(*eightBit)) {
        return std::string(utf8);
    }
    return std::move(*eightBit);
}

std::string textFromFile(std::string_view bytes) {
    return isValidUtf8(bytes) ? std::string(bytes) : windows1252ToUtf8(bytes);
}

std::string quotedExcerpt(std::string_view utf8) {
    constexpr std::size_t Longest = 24;
    std::string text(utf8);
    if (text.size() > Longest) {
        std::size_t cut = Longest;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
            --cut;
        }
        text = text.substr(0, cut) + "...";
    }
    return "\"" + text + "\"";
}

} // namespace quorvane
