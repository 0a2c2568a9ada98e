#include "engine/EventFile.h"

#include "engine/EventFileExtension.h"
#include "engine/EventFileLayout.h"
#include "engine/LargePages.h"
#include "engine/TextEncoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <vector>

namespace quorvane {

namespace {

EventCounts countsOf(const EventModel& model) {
    return {model.NTables, model.NPairs, model.NBdsPerRound, model.NRoundsToPlay,
            model.CurrentRound};
}

// Most lines hold three numbers of a few digits. Counts beyond the model expect nothing: the
// writer refuses them before it writes a line.
std::size_t expectedSize(const EventCounts& counts) {
    if (countsProblem(counts)) {
        return 0;
    }
    constexpr std::size_t TypicalLineSize = 14;
    const auto pairs = static_cast<std::size_t>(counts.NPairs);
    const auto rounds = static_cast<std::size_t>(counts.NRoundsToPlay);
    const auto tables = static_cast<std::size_t>(counts.NTables);
    const auto boards = static_cast<std::size_t>(counts.NBdsPerRound);
    const std::size_t lines =
        4 + pairs * (2 + rounds) + rounds * (2 + 2 * tables + tables * boards + boards);
    return lines * TypicalLineSize;
}

// The most characters an item takes with its blank. The widest double in fixed notation has 309
// digits before the point.
constexpr std::size_t WidestInt = 11; // -2147483648
constexpr std::size_t widthOf(int) {
    return 1 + WidestInt;
}
constexpr std::size_t widthOf(bool) {
    return 2;
}
constexpr std::size_t widthOf(double) {
    return 1 + 309 + 4;
}
template <typename Describe> constexpr std::size_t widthOf(const Index<const int, Describe>&) {
    return widthOf(0);
}
constexpr std::size_t widthOf(const Place<const int>&) {
    return widthOf(0);
}

// "00" to "99", so that numbers are written two digits at a time.
constexpr auto DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Nearly every number of an event file has at most four digits. They are written without a
// branch on their length, which would be mispredicted on a file's mix of lengths: all four
// digits are put together in one word, the leading zeros shifted out and the word stored whole;
// what it stores beyond the digits is overwritten by what follows. The general conversion serves
// larger numbers and processors of another byte order. Kept inline, as a call for each of the
// file's ten million numbers costs more than writing it.
char* putWide(char* out, unsigned value) {
    return std::to_chars(out, out + WidestInt, value).ptr;
}

[[gnu::always_inline]] inline char* putMagnitude(char* out, unsigned value) {
    if (value >= 10000 || std::endian::native != std::endian::little) [[unlikely]] {
        return putWide(out, value);
    }
    std::uint16_t high = 0;
    std::uint16_t low = 0;
    std::memcpy(&high, &DigitPairs[2 * (value / 100)], 2);
    std::memcpy(&low, &DigitPairs[2 * (value % 100)], 2);
    const unsigned length = 1U + (value >= 10) + (value >= 100) + (value >= 1000);
    const std::uint32_t digits =
        (high | static_cast<std::uint32_t>(low) << 16) >> (8 * (4 - length));
    std::memcpy(out, &digits, 4);
    return out + length;
}

// Each put writes one item at out and returns where the next one goes. They work on a pointer
// of their own rather than on a member, which the compiler would have to reload after every
// character stored.
[[gnu::always_inline]] inline char* putBare(char* out, int value) {
    if (value < 0) {
        *out++ = '-';
    }
    // The magnitude as unsigned, which holds that of the most negative int too.
    const unsigned magnitude =
        value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    return putMagnitude(out, magnitude);
}
[[gnu::always_inline]] inline char* put(char* out, int value) {
    *out = ' ';
    return putBare(out + 1, value);
}
char* put(char* out, bool value) {
    out[0] = ' ';
    out[1] = static_cast<char>('0' + BoolToInt(value));
    return out + 2;
}
template <typename Describe> char* put(char* out, const Index<const int, Describe>& index) {
    return put(out, index.value);
}
char* put(char* out, const Place<const int>& place) {
    return put(out, place.place);
}

// Three decimals, right-aligned in ten characters after the blank; a wider number takes the
// room it needs.
char* put(char* out, double value) {
    constexpr std::ptrdiff_t Width = 10;
    char digits[widthOf(0.0)];
    char* end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3).ptr;
    const std::ptrdiff_t length = end - digits;
    const std::ptrdiff_t padding = 1 + std::max<std::ptrdiff_t>(Width - length, 0);
    out = std::fill_n(out, padding, ' ');
    return std::copy(digits, end, out);
}

// A text fills its line as it stands, except that a line end or Ctrl-Z inside it would split it
// or end the file on reading and so shift every item after it: those become blanks.
std::string textLine(std::string_view value) {
    std::string line = textForFile(value);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n' || c == '\x1A'; },
        ' ');
    return line;
}

// The writing walker of the layout. It fills a buffer of a fixed size and hands it to the sink
// whenever the next line might not fit, so that the file is never held whole unless the sink
// keeps it.
class LineWriter {
public:
    // With the extension section, of the given version, VPs are written in hundredths.
    LineWriter(const EventTextSink& sink, bool extended, int extensionVersion)
        : m_sink(sink), m_buffer(BufferSize), m_hundredths(extended),
          m_extensionVersion(extensionVersion) {
        m_cursor = m_buffer.data();
    }

    void text(std::string_view value) {
        const std::string line = textLine(value);
        std::string_view rest = line;
        while (!rest.empty()) {
            const std::size_t piece = std::min(rest.size(), BufferSize);
            char* out = room(piece);
            m_cursor = std::copy_n(rest.data(), piece, out);
            rest.remove_prefix(piece);
        }
        endLine(room(2));
    }

    template <typename... Items> void line(const Items&... items) {
        char* out = room((widthOf(fileItem(items)) + ...) + 2);
        ((out = put(out, fileItem(items))), ...);
        endLine(out);
    }

    void extensionMark(bool extended) {
        if (extended) {
            text(std::string(ExtensionMark) + " " + std::to_string(m_extensionVersion));
        }
    }

    void bareLine(const Place<const int>& place) {
        endLine(putBare(room(WidestInt + 2), place.place));
    }

    // Only a fault elsewhere can put such counts in the model.
    void checkCounts(const EventCounts& counts) const {
        if (auto problem = countsProblem(counts)) {
            throw EventFileError(EventFileOperation::Save, "", 0, std::move(*problem));
        }
    }

    // Hands what is left to the sink.
    void finish() { flush(); }

private:
    template <typename Item> static const Item& fileItem(const Item& item) { return item; }
    // A file's numbers are ints; VPs beyond them, which no scale gives, are pinned to them.
    int fileItem(VP vps) const {
        const std::int64_t value = m_hundredths ? vps.hundredths() : vps.whole();
        return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }

    // 256 KiB stays in the processor's cache while it is filled and handed on.
    static constexpr std::size_t BufferSize = std::size_t{1} << 18;

    void endLine(char* out) {
        out[0] = '\r';
        out[1] = '\n';
        m_cursor = out + 2;
    }

    // Where the next n characters go, n at most BufferSize.
    char* room(std::size_t n) {
        if (static_cast<std::size_t>(m_buffer.data() + BufferSize - m_cursor) < n) {
            flush();
        }
        return m_cursor;
    }

    void flush() {
        const auto filled = static_cast<std::size_t>(m_cursor - m_buffer.data());
        if (filled > 0) {
            m_sink(std::string_view(m_buffer.data(), filled));
        }
        m_cursor = m_buffer.data();
    }

    const EventTextSink& m_sink;
    std::vector<char> m_buffer;
    char* m_cursor;
    bool m_hundredths;
    int m_extensionVersion;
};

} // namespace

void writeEventText(const EventModel& model, const EventTextSink& sink) {
    const FileHeader header{model.EventNameStr,   model.EventDateStr, countsOf(model),
                            model.OddPairs,       model.EventStarted, model.Debugging,
                            NeedsExtension(model)};
    LineWriter lines(sink, header.Extended, extensionVersionOf(model));
    walkHeader(lines, header);
    for (int p = 1; p <= model.NPairs; ++p) {
        walkPair(lines, model.PairList[p], p, model.NRoundsToPlay);
    }
    for (int r = 1; r <= model.NRoundsToPlay; ++r) {
        walkRound(lines, model.RoundList[r], r, header.counts);
    }
    if (header.Extended) {
        for (const std::string& line : extensionLines(model)) {
            lines.text(line);
        }
    }
    lines.finish();
}

std::string eventFileText(const EventModel& model) {
    std::string text;
    text.reserve(expectedSize(countsOf(model)));
    adviseLargePages(text.data(), text.capacity());
    writeEventText(model, [&text](std::string_view piece) { text.append(piece); });
    return text;
}

void writeEvent(std::ostream& out, const EventModel& model) {
    writeEventText(model, [&out](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    });
    if (!out) {
        throw EventFileError(EventFileOperation::Save, "", 0, "the output could not be written");
    }
}

} // namespace quorvane
