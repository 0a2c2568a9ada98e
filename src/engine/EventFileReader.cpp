#include "engine/EventFile.h"

#include "engine/EventFileLayout.h"
#include "engine/EventFileScanner.h"

#include <istream>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

// The reading walker of the layout: each line item by item through the scanner, refusing what
// the model cannot take.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_scanner(text) {}

    void text(std::string& item) { item = m_scanner.nextText(); }

    // Whatever else stands on the line after its last item is passed over.
    template <typename... Items> void line(Items&&... items) {
        (read(items), ...);
        m_scanner.skipLine();
    }

    template <typename Describe> void bareLine(const Index<int, Describe>& index) { line(index); }

    void checkCounts(const EventCounts& counts) const {
        if (auto problem = countsProblem(counts)) {
            refuse(std::move(*problem));
        }
    }

private:
    void read(int& item) { item = m_scanner.nextInt(); }
    void read(bool& item) { item = IntToBool(m_scanner.nextInt()); }
    void read(double& item) { item = m_scanner.nextReal(); }

    template <typename Describe> void read(const Index<int, Describe>& index) {
        index.value = m_scanner.nextInt();
        if (index.value < 0 || index.value > index.highest) {
            refuse(outsideRange(index.describe(), index.value, 0, index.highest));
        }
    }

    [[noreturn]] void refuse(std::string problem) const {
        throw EventFileError(EventFileOperation::Load, "", m_scanner.itemLine(),
                             std::move(problem));
    }

    EventFileScanner m_scanner;
};

// Nothing here can fail, so the model takes all of the file or none of it.
void commit(FileHeader& header, std::vector<Pair>& pairs, std::vector<RoundRec>& rounds,
            EventModel& model) noexcept {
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
    model.PairsSetUp = header.counts.NPairs;
    model.RoundsSetUp = header.counts.NRoundsToPlay;
    model.BoardsSetUp = header.counts.NBdsPerRound;
    for (int p = 1; p <= header.counts.NPairs; ++p) {
        model.PairList[p] = std::move(pairs[static_cast<std::size_t>(p - 1)]);
    }
    for (int r = 1; r <= header.counts.NRoundsToPlay; ++r) {
        model.RoundList[r] = rounds[static_cast<std::size_t>(r - 1)];
    }
}

} // namespace

// The pairs and rounds are read into copies of the model's own, so that every field the file
// does not hold keeps its value and a refused file leaves the model as it was.
void readEvent(std::string_view text, EventModel& model) {
    LineReader lines(text);
    FileHeader header;
    walkHeader(lines, header);
    const EventCounts& counts = header.counts;

    std::vector<Pair> pairs(model.PairList.begin() + 1, model.PairList.begin() + 1 + counts.NPairs);
    for (int p = 1; p <= counts.NPairs; ++p) {
        walkPair(lines, pairs[static_cast<std::size_t>(p - 1)], p, counts.NRoundsToPlay);
    }
    std::vector<RoundRec> rounds(model.RoundList.begin() + 1,
                                 model.RoundList.begin() + 1 + counts.NRoundsToPlay);
    for (int r = 1; r <= counts.NRoundsToPlay; ++r) {
        walkRound(lines, rounds[static_cast<std::size_t>(r - 1)], r, counts);
    }
    commit(header, pairs, rounds, model);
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
