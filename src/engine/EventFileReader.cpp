#include "engine/EventFile.h"

#include "engine/EventFileLayout.h"
#include "engine/EventFileScanner.h"

#include <istream>
#include <memory>
#include <utility>

namespace quorvane {

namespace {

// The reading walker of the layout: each line item by item through the scanner, refusing what
// the model cannot take and a file that ends before its last record is whole.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_scanner(text) {
        if (m_scanner.onlySeparatorsLeft()) {
            refuseWithoutLine("the file is empty");
        }
    }

    void text(std::string& item) { item = present(m_scanner.nextText()); }

    // Whatever else stands on the line after its last item is passed over.
    template <typename... Items> void line(Items&&... items) {
        (read(items), ...);
        m_scanner.skipLine();
    }

    void bareLine(const Place<int>& place) { line(place); }

    void checkCounts(const EventCounts& counts) const {
        if (auto problem = countsProblem(counts)) {
            refuse(std::move(*problem));
        }
    }

    // The record read from here on, such as round 4, named when the file ends in it.
    void startRecord(const char* kind, int number) {
        m_recordKind = kind;
        m_recordNumber = number;
        m_recordStarted = false;
    }

private:
    void read(int& item) { item = present(m_scanner.nextInt()); }
    void read(bool& item) { item = IntToBool(present(m_scanner.nextInt())); }
    void read(double& item) { item = present(m_scanner.nextReal()); }

    template <typename Describe> void read(const Index<int, Describe>& index) {
        read(index.value);
        if (index.value < 0 || index.value > index.highest) {
            refuse(outsideRange(index.describe(), index.value, 0, index.highest));
        }
    }

    void read(const Place<int>& place) {
        read(place.value);
        if (place.value != place.place) {
            refuse("the record of " + recordName(place.record, place.place) + " is numbered " +
                   std::to_string(place.value));
        }
    }

    template <typename Item> Item present(std::optional<Item> item) {
        if (!item) {
            refuseWithoutLine("it ends at line " + std::to_string(m_scanner.lineCount()) + ", " +
                              whereItEnds());
        }
        m_recordStarted = true;
        return std::move(*item);
    }

    static std::string recordName(const char* kind, int number) {
        return std::string(kind) + " " + std::to_string(number);
    }

    std::string whereItEnds() const {
        if (m_recordKind == nullptr) {
            return "in the settings of the event";
        }
        return std::string(m_recordStarted ? "in" : "before") + " the record of " +
               recordName(m_recordKind, m_recordNumber);
    }

    [[noreturn]] void refuse(std::string problem) const {
        throw EventFileError(EventFileOperation::Load, "", m_scanner.itemLine(),
                             std::move(problem));
    }
    [[noreturn]] static void refuseWithoutLine(std::string problem) {
        throw EventFileError(EventFileOperation::Load, "", 0, std::move(problem));
    }

    EventFileScanner m_scanner;
    const char* m_recordKind = nullptr; // none while the settings are read
    int m_recordNumber = 0;
    bool m_recordStarted = false;
};

// One walk of the whole file, the pairs into pairAt(p) and the rounds into roundAt(r).
template <typename PairAt, typename RoundAt>
void readRecords(std::string_view text, FileHeader& header, PairAt pairAt, RoundAt roundAt) {
    LineReader lines(text);
    walkHeader(lines, header);
    const EventCounts& counts = header.counts;
    for (int p = 1; p <= counts.NPairs; ++p) {
        lines.startRecord("pair", p);
        walkPair(lines, pairAt(p), p, counts.NRoundsToPlay);
    }
    for (int r = 1; r <= counts.NRoundsToPlay; ++r) {
        lines.startRecord("round", r);
        walkRound(lines, roundAt(r), r, counts);
    }
}

void commitHeader(FileHeader& header, EventModel& model) {
    model.EventNameStr = std::move(header.EventNameStr);
    model.EventDateStr = std::move(header.EventDateStr);
    model.NTables = header.counts.NTables;
    model.NPairs = header.counts.NPairs;
    model.NBdsPerRound = header.counts.NBdsPerRound;
    model.NRoundsToPlay = header.counts.NRoundsToPlay;
    model.CurrentRound = header.counts.CurrentRound;
    model.OddPairs = header.OddPairs;
    model.EventStarted = header.EventStarted;
    model.Debugging = header.Debugging;
}

} // namespace

// The file is read twice. The first walk reads every record into one spare pair and one spare
// round, only to find what would refuse the file; the second, which then cannot fail, reads into
// the model itself. So a refused file changes nothing, and every field the file does not hold
// keeps its value, without a copy of the model's 40 MB of rounds.
void readEvent(std::string_view text, EventModel& model) {
    {
        FileHeader header;
        const auto pair = std::make_unique<Pair>();
        const auto round = std::make_unique<RoundRec>();
        readRecords(
            text, header, [&pair](int) -> Pair& { return *pair; },
            [&round](int) -> RoundRec& { return *round; });
    }
    FileHeader header;
    readRecords(
        text, header, [&model](int p) -> Pair& { return model.PairList[p]; },
        [&model](int r) -> RoundRec& { return model.RoundList[r]; });
    commitHeader(header, model);
}

void readEvent(std::istream& in, EventModel& model) {
    std::string text;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        throw EventFileError(EventFileOperation::Load, "", 0, "the input could not be read");
    }
    readEvent(text, model);
}

} // namespace quorvane
