#include "engine/EventFile.h"

#include "engine/EventFileLayout.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <ostream>

namespace quorvane {

namespace {

// Most lines hold three numbers of a few digits.
std::size_t expectedSize(const EventCounts& counts) {
    constexpr std::size_t TypicalLineSize = 16;
    const auto pairs = static_cast<std::size_t>(counts.NPairs);
    const auto rounds = static_cast<std::size_t>(counts.NRoundsToPlay);
    const auto tables = static_cast<std::size_t>(counts.NTables);
    const auto boards = static_cast<std::size_t>(counts.NBdsPerRound);
    const std::size_t lines =
        4 + pairs * (2 + rounds) + rounds * (2 + 2 * tables + tables * boards + boards);
    return lines * TypicalLineSize;
}

// The writing walker of the layout. It builds the file in memory: the largest event is about
// 40 MB, and one buffer written with to_chars is many times faster than formatting through a
// stream item by item.
class LineWriter {
public:
    // A text fills its line as it stands, except that a line end or Ctrl-Z inside it would split
    // it or end the file on reading and so shift every item after it: those become blanks.
    void text(std::string_view value) {
        char* out = room(value.size());
        for (const char c : value) {
            *out++ = c == '\r' || c == '\n' || c == '\x1A' ? ' ' : c;
        }
        m_size += value.size();
        endLine();
    }

    template <typename... Items> void line(const Items&... items) {
        (write(items), ...);
        endLine();
    }

    template <typename Describe> void bareLine(const Index<const int, Describe>& index) {
        bareNumber(index.value);
        endLine();
    }

    // Only a fault elsewhere can put such counts in the model. Once they are known to fit, room
    // for the whole file is made at once.
    void checkCounts(const EventCounts& counts) {
        if (auto problem = countsProblem(counts)) {
            throw EventFileError(EventFileOperation::Save, "", 0, std::move(*problem));
        }
        m_out.resize(std::max(m_out.size(), expectedSize(counts)));
    }

    std::string take() {
        m_out.resize(m_size);
        return std::move(m_out);
    }

private:
    void write(int value) {
        *room(1) = ' ';
        ++m_size;
        bareNumber(value);
    }
    void write(bool value) { write(BoolToInt(value)); }
    template <typename Describe> void write(const Index<const int, Describe>& index) {
        write(index.value);
    }

    // Three decimals, right-aligned in ten characters after the blank; a wider number takes
    // the room it needs.
    void write(double value) {
        constexpr std::ptrdiff_t Width = 10;
        char digits[400]; // the widest double in fixed notation has 309 digits before the point
        char* end =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3).ptr;
        const std::ptrdiff_t length = end - digits;
        const auto padding =
            static_cast<std::size_t>(1 + std::max<std::ptrdiff_t>(Width - length, 0));
        char* out = room(padding + static_cast<std::size_t>(length));
        std::fill_n(out, padding, ' ');
        std::copy(digits, end, out + padding);
        m_size += padding + static_cast<std::size_t>(length);
    }

    void bareNumber(int value) {
        constexpr std::size_t Widest = 11; // -2147483648
        char* out = room(Widest);
        m_size += static_cast<std::size_t>(std::to_chars(out, out + Widest, value).ptr - out);
    }

    void endLine() {
        char* out = room(2);
        out[0] = '\r';
        out[1] = '\n';
        m_size += 2;
    }

    // Where the next n characters go, with room made for them.
    char* room(std::size_t n) {
        if (m_size + n > m_out.size()) {
            m_out.resize(std::max(m_out.size() * 2, m_size + n));
        }
        return m_out.data() + m_size;
    }

    std::string m_out;
    std::size_t m_size = 0;
};

} // namespace

std::string eventFileText(const EventModel& model) {
    const FileHeader header{
        model.EventNameStr,
        model.EventDateStr,
        {model.NTables, model.NPairs, model.NBdsPerRound, model.NRoundsToPlay, model.CurrentRound},
        model.OddPairs,
        model.EventStarted,
        model.Debugging};
    LineWriter lines;
    walkHeader(lines, header);
    for (int p = 1; p <= model.NPairs; ++p) {
        walkPair(lines, model.PairList[p], p, model.NRoundsToPlay);
    }
    for (int r = 1; r <= model.NRoundsToPlay; ++r) {
        walkRound(lines, model.RoundList[r], r, header.counts);
    }
    return lines.take();
}

void writeEvent(std::ostream& out, const EventModel& model) {
    const std::string text = eventFileText(model);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
        throw EventFileError(EventFileOperation::Save, "", 0, "the output could not be written");
    }
}

} // namespace quorvane
