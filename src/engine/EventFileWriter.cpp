#include "engine/EventFile.h"

#include "engine/EventFileLimits.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <ostream>

namespace quorvane {

namespace {

// Builds the file in memory: the largest event is about 40 MB, and one buffer written with
// to_chars is many times faster than formatting through a stream item by item.
class LineWriter {
public:
    explicit LineWriter(std::size_t expectedSize) : m_out(expectedSize, '\0') {}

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

    void bareNumber(int value) {
        constexpr std::size_t Widest = 11; // -2147483648
        char* out = room(Widest);
        m_size += static_cast<std::size_t>(std::to_chars(out, out + Widest, value).ptr - out);
    }

    void number(int value) {
        *room(1) = ' ';
        ++m_size;
        bareNumber(value);
    }

    // Three decimals, right-aligned in ten characters after the blank; a wider number takes
    // the room it needs.
    void place(double value) {
        constexpr std::ptrdiff_t Width = 10;
        char digits[400]; // the widest double in fixed notation has 309 digits before the point
        char* end =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3).ptr;
        const std::ptrdiff_t length = end - digits;
        const std::size_t padding =
            1 + static_cast<std::size_t>(std::max<std::ptrdiff_t>(Width - length, 0));
        char* out = room(padding + static_cast<std::size_t>(length));
        std::fill_n(out, padding, ' ');
        std::copy(digits, end, out + padding);
        m_size += padding + static_cast<std::size_t>(length);
    }

    void endLine() {
        char* out = room(2);
        out[0] = '\r';
        out[1] = '\n';
        m_size += 2;
    }

    std::string take() {
        m_out.resize(m_size);
        return std::move(m_out);
    }

private:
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

template <typename... Numbers> void numberLine(LineWriter& writer, Numbers... numbers) {
    (writer.number(numbers), ...);
    writer.endLine();
}

void writeHeader(LineWriter& writer, const EventModel& model) {
    writer.text(model.EventNameStr);
    writer.text(model.EventDateStr);
    numberLine(writer, model.NTables, model.NPairs, model.NBdsPerRound, model.NRoundsToPlay,
               model.CurrentRound);
    numberLine(writer, BoolToInt(model.OddPairs), BoolToInt(model.EventStarted),
               BoolToInt(model.Debugging));
}

void writePair(LineWriter& writer, const Pair& pair, int rounds) {
    writer.text(pair.Name);
    writer.bareNumber(pair.Number);
    writer.endLine();
    for (int r = 1; r <= rounds; ++r) {
        writer.place(pair.Place[r]);
        numberLine(writer, pair.Opponent[r], pair.RoundIMPs[r], pair.RoundVPs[r]);
    }
}

void writeRound(LineWriter& writer, const RoundRec& round, const EventModel& model) {
    numberLine(writer, round.Number, round.FirstBoard);
    numberLine(writer, BoolToInt(round.ScoresDone), BoolToInt(round.DrawDone),
               BoolToInt(round.DatumsDone));
    for (int t = 1; t <= model.NTables; ++t) {
        numberLine(writer, round.NSPair[t], round.EWPair[t]);
    }
    for (int t = 1; t <= model.NTables; ++t) {
        for (int b = 1; b <= model.NBdsPerRound; ++b) {
            numberLine(writer, round.RawScore[t][b], round.NSImps[t][b], round.EWImps[t][b]);
        }
    }
    for (int t = 1; t <= model.NTables; ++t) {
        numberLine(writer, round.NSTotalImps[t], round.EWTotalImps[t], round.NSVPs[t],
                   round.EWVPs[t]);
    }
    for (int b = 1; b <= model.NBdsPerRound; ++b) {
        numberLine(writer, round.Datum[b]);
    }
}

std::size_t lineCount(const EventModel& model) {
    const auto pairs = static_cast<std::size_t>(model.NPairs);
    const auto rounds = static_cast<std::size_t>(model.NRoundsToPlay);
    const auto tables = static_cast<std::size_t>(model.NTables);
    const auto boards = static_cast<std::size_t>(model.NBdsPerRound);
    return 4 + pairs * (2 + rounds) + rounds * (2 + 2 * tables + tables * boards + boards);
}

} // namespace

std::string eventFileText(const EventModel& model) {
    const EventCounts counts{model.NTables, model.NPairs, model.NBdsPerRound, model.NRoundsToPlay,
                             model.CurrentRound};
    if (auto problem = countsProblem(counts)) {
        throw EventFileError(EventFileOperation::Save, "", 0, std::move(*problem));
    }
    // Most lines hold three numbers of a few digits.
    constexpr std::size_t TypicalLineSize = 16;
    LineWriter writer(lineCount(model) * TypicalLineSize);
    writeHeader(writer, model);
    for (int p = 1; p <= model.NPairs; ++p) {
        writePair(writer, model.PairList[p], model.NRoundsToPlay);
    }
    for (int r = 1; r <= model.NRoundsToPlay; ++r) {
        writeRound(writer, model.RoundList[r], model);
    }
    return writer.take();
}

void writeEvent(std::ostream& out, const EventModel& model) {
    const std::string text = eventFileText(model);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
        throw EventFileError(EventFileOperation::Save, "", 0, "the output could not be written");
    }
}

} // namespace quorvane
