#include "engine/EventFile.h"

#include "engine/EventFileLimits.h"
#include "engine/EventFileScanner.h"

#include <istream>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

// Lines 1 to 4, read before any of the model changes.
struct FileHeader {
    std::string EventNameStr;
    std::string EventDateStr;
    EventCounts counts;
    bool OddPairs = false;
    bool EventStarted = false;
    bool Debugging = false;
};

void readItem(EventFileScanner& scanner, int& item) {
    item = scanner.nextInt();
}
void readItem(EventFileScanner& scanner, bool& item) {
    item = IntToBool(scanner.nextInt());
}
void readItem(EventFileScanner& scanner, double& item) {
    item = scanner.nextReal();
}

// A line of numbers: its items in turn, then whatever else stands on the line is passed over.
template <typename... Items> void readLine(EventFileScanner& scanner, Items&... items) {
    (readItem(scanner, items), ...);
    scanner.skipLine();
}

[[noreturn]] void refuse(const EventFileScanner& scanner, std::string problem) {
    throw EventFileError(EventFileOperation::Load, "", scanner.itemLine(), std::move(problem));
}

// A pair or round number, which the pages and the engine use as an index. describe names the
// item for the message and is called only when the number is refused.
template <typename Describe>
int readIndex(EventFileScanner& scanner, int highest, Describe describe) {
    const int value = scanner.nextInt();
    if (value < 0 || value > highest) {
        refuse(scanner, outsideRange(describe(), value, 0, highest));
    }
    return value;
}

FileHeader readHeader(EventFileScanner& scanner) {
    FileHeader header;
    header.EventNameStr = scanner.nextText();
    header.EventDateStr = scanner.nextText();
    EventCounts& counts = header.counts;
    readLine(scanner, counts.NTables, counts.NPairs, counts.NBdsPerRound, counts.NRoundsToPlay,
             counts.CurrentRound);
    if (auto problem = countsProblem(counts)) {
        refuse(scanner, std::move(*problem));
    }
    readLine(scanner, header.OddPairs, header.EventStarted, header.Debugging);
    return header;
}

void readPair(EventFileScanner& scanner, Pair& pair, int p, int rounds) {
    pair.Name = scanner.nextText();
    pair.Number =
        readIndex(scanner, MaxPairs, [p] { return "the number of pair " + std::to_string(p); });
    scanner.skipLine();
    for (int r = 1; r <= rounds; ++r) {
        readItem(scanner, pair.Place[r]);
        pair.Opponent[r] = readIndex(scanner, MaxPairs, [p, r] {
            return "the opponent of pair " + std::to_string(p) + " in round " + std::to_string(r);
        });
        readLine(scanner, pair.RoundIMPs[r], pair.RoundVPs[r]);
    }
}

std::string seatName(const char* seat, int t, int r) {
    return std::string("the ") + seat + " pair at table " + std::to_string(t) + " of round " +
           std::to_string(r);
}

void readRound(EventFileScanner& scanner, RoundRec& round, int r, const EventCounts& counts) {
    round.Number =
        readIndex(scanner, MaxRounds, [r] { return "the number of round " + std::to_string(r); });
    readLine(scanner, round.FirstBoard);
    readLine(scanner, round.ScoresDone, round.DrawDone, round.DatumsDone);
    for (int t = 1; t <= counts.NTables; ++t) {
        round.NSPair[t] =
            readIndex(scanner, MaxPairs, [t, r] { return seatName("North-South", t, r); });
        round.EWPair[t] =
            readIndex(scanner, MaxPairs, [t, r] { return seatName("East-West", t, r); });
        scanner.skipLine();
    }
    for (int t = 1; t <= counts.NTables; ++t) {
        for (int b = 1; b <= counts.NBdsPerRound; ++b) {
            readLine(scanner, round.RawScore[t][b], round.NSImps[t][b], round.EWImps[t][b]);
        }
    }
    for (int t = 1; t <= counts.NTables; ++t) {
        readLine(scanner, round.NSTotalImps[t], round.EWTotalImps[t], round.NSVPs[t],
                 round.EWVPs[t]);
    }
    for (int b = 1; b <= counts.NBdsPerRound; ++b) {
        readLine(scanner, round.Datum[b]);
    }
}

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
    EventFileScanner scanner(text);
    FileHeader header = readHeader(scanner);
    const EventCounts& counts = header.counts;

    std::vector<Pair> pairs(model.PairList.begin() + 1, model.PairList.begin() + 1 + counts.NPairs);
    for (int p = 1; p <= counts.NPairs; ++p) {
        readPair(scanner, pairs[static_cast<std::size_t>(p - 1)], p, counts.NRoundsToPlay);
    }
    std::vector<RoundRec> rounds(model.RoundList.begin() + 1,
                                 model.RoundList.begin() + 1 + counts.NRoundsToPlay);
    for (int r = 1; r <= counts.NRoundsToPlay; ++r) {
        readRound(scanner, rounds[static_cast<std::size_t>(r - 1)], r, counts);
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
