// Save and load of the largest event the model holds: 1000 pairs, 100 rounds, 500 tables and
// 64 boards a round, 3,408,604 lines of about 40 MB. The baseline is the plain way of writing the
// same file: an iostream item by item, and reading it back the same way.

#include "engine/EventFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <memory>
#include <string>

#include <unistd.h>

using namespace quorvane;

namespace {

// Every value comes from a formula on the pair, table, board and round, so each run writes the
// same text. The figures only fill the fields and need not agree with one another: round 1 gives
// pair 1 the opponent 3 and pair 3 the opponent 5, while the round's tables seat 1 against 2.
void fillLargestEvent(EventModel& m) {
    m.EventNameStr = "Largest Swiss Pairs";
    m.EventDateStr = "1 to 3 March 2025";
    m.NPairs = MaxPairs;
    m.NTables = MaxTables;
    m.NBdsPerRound = MaxBoardsPerRound;
    m.NRoundsToPlay = MaxRounds;
    m.CurrentRound = MaxRounds;
    m.EventStarted = true;
    for (int p = 1; p <= m.NPairs; ++p) {
        Pair& pair = m.PairList[p];
        pair.Name = "Pair " + std::to_string(p);
        pair.Number = p;
        for (int r = 1; r <= m.NRoundsToPlay; ++r) {
            // Halves from 0 to 999.5, so the three decimals written lose nothing: pair 1 in round
            // 1 gets 48 / 2.0 = 24.0.
            pair.Place[r] = ((p * 37 + r * 11) % 2000) / 2.0;
            pair.Opponent[r] = (p + r) % MaxPairs + 1;
            // From -60 to 60, so both signs are written and read back: pair 1 in round 1 gets 20 -
            // 60 = -40.
            pair.RoundIMPs[r] = (p * 13 + r * 7) % 121 - 60;
            pair.RoundVPs[r] = (p + r) % 26;
        }
    }
    for (int r = 1; r <= m.NRoundsToPlay; ++r) {
        RoundRec& round = m.RoundList[r];
        round.Number = r;
        round.FirstBoard = 1;
        round.ScoresDone = round.DrawDone = round.DatumsDone = true;
        for (int t = 1; t <= m.NTables; ++t) {
            round.NSPair[t] = 2 * t - 1;
            round.EWPair[t] = 2 * t;
            for (int b = 1; b <= m.NBdsPerRound; ++b) {
                // Multiples of 10 from -1500 to 1490; table 1, board 1, round 1 gives (49 - 150) *
                // 10 = -1010.
                round.RawScore[t][b] = ((t * 31 + b * 17 + r) % 300 - 150) * 10;
                round.NSImps[t][b] = (t + b + r) % 49 - 24;
                round.EWImps[t][b] = -round.NSImps[t][b];
            }
            round.NSTotalImps[t] = (t * 7 + r) % 201 - 100;
            round.EWTotalImps[t] = -round.NSTotalImps[t];
            round.NSVPs[t] = (t + r) % 26;
            // NSVPs runs from 0 to 25, so the two sides share 25 and neither goes below zero.
            round.EWVPs[t] = 25 - round.NSVPs[t];
        }
        for (int b = 1; b <= m.NBdsPerRound; ++b) {
            // The operators run left to right, the remainder before the tens: board 1 of round 1
            // gives 24 * 10 - 1000 = -760.
            round.Datum[b] = (b * 23 + r) % 200 * 10 - 1000;
        }
    }
}

// Built once, on the first call, and shared read-only by all the benchmarks; the model is made on
// the heap and lives until the program ends.
const EventModel& largestEvent() {
    static const auto model = [] {
        auto m = std::make_unique<EventModel>();
        fillLargestEvent(*m);
        return m;
    }();
    return *model;
}

// The process number keeps two runs at the same time from writing over each other's files.
std::string benchPath(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("quorvane-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// The order of the items and every space must match eventFileText, since BM_Save compares the
// bytes. The lines come to 4 for the header, 1000 * 102 for the pairs and 100 * 33,066 for the
// rounds, 3,408,604 in all.
void writeWithIostream(const EventModel& m, const std::string& path) {
    // Binary mode keeps the line ends exactly as written here on every platform.
    std::ofstream out(path, std::ios::binary);
    out << std::fixed << std::setprecision(3);
    out << m.EventNameStr << "\r\n" << m.EventDateStr << "\r\n";
    out << ' ' << m.NTables << ' ' << m.NPairs << ' ' << m.NBdsPerRound << ' ' << m.NRoundsToPlay
        << ' ' << m.CurrentRound << "\r\n";
    out << ' ' << BoolToInt(m.OddPairs) << ' ' << BoolToInt(m.EventStarted) << ' '
        << BoolToInt(m.Debugging) << "\r\n";
    for (int p = 1; p <= m.NPairs; ++p) {
        const Pair& pair = m.PairList[p];
        out << pair.Name << "\r\n" << pair.Number << "\r\n";
        for (int r = 1; r <= m.NRoundsToPlay; ++r) {
            // The width holds for the next item only, so it is set again on each line. Pair 1's
            // round 1 is 24.000 padded to ten characters, then 3, -40 and 2.
            out << ' ' << std::setw(10) << pair.Place[r] << ' ' << pair.Opponent[r] << ' '
                << pair.RoundIMPs[r] << ' ' << pair.RoundVPs[r].whole() << "\r\n";
        }
    }
    for (int r = 1; r <= m.NRoundsToPlay; ++r) {
        const RoundRec& round = m.RoundList[r];
        out << ' ' << round.Number << ' ' << round.FirstBoard << "\r\n";
        out << ' ' << BoolToInt(round.ScoresDone) << ' ' << BoolToInt(round.DrawDone) << ' '
            << BoolToInt(round.DatumsDone) << "\r\n";
        for (int t = 1; t <= m.NTables; ++t) {
            out << ' ' << round.NSPair[t] << ' ' << round.EWPair[t] << "\r\n";
        }
        for (int t = 1; t <= m.NTables; ++t) {
            for (int b = 1; b <= m.NBdsPerRound; ++b) {
                out << ' ' << round.RawScore[t][b] << ' ' << round.NSImps[t][b] << ' '
                    << round.EWImps[t][b] << "\r\n";
            }
        }
        for (int t = 1; t <= m.NTables; ++t) {
            out << ' ' << round.NSTotalImps[t] << ' ' << round.EWTotalImps[t] << ' '
                << round.NSVPs[t].whole() << ' ' << round.EWVPs[t].whole() << "\r\n";
        }
        for (int b = 1; b <= m.NBdsPerRound; ++b) {
            out << ' ' << round.Datum[b] << "\r\n";
        }
    }
}

class IostreamReader {
public:
    // Binary here too, so the carriage return stays in the stream: text() strips it and line()
    // skips it.
    explicit IostreamReader(const std::string& path) : m_in(path, std::ios::binary) {}

    std::string text() {
        std::string line;
        std::getline(m_in, line);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return line;
    }
    // The comma fold reads the items from left to right, the order they stand in the file.
    template <typename... Items> void line(Items&... items) {
        (read(items), ...);
        // Extraction stops right after the last number. Skipping past the line feed puts the
        // stream at the start of the next line; otherwise a following text() would return the
        // empty rest of this one.
        m_in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    // The flags stand in the file as numbers, so each is read as an int and converted.
    template <typename... Flags> void flags(Flags&... flags) {
        ((flags = IntToBool(number())), ...);
        m_in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }

private:
    template <typename Item> void read(Item& item) { m_in >> item; }
    // Chosen over the template for a VP, which the file holds as a whole number.
    void read(VP& item) { item = number(); }

    int number() {
        // Stays 0 when the stream has already failed, since the extraction then leaves it alone.
        int value = 0;
        m_in >> value;
        return value;
    }

    std::ifstream m_in;
};

void readWithIostream(EventModel& m, const std::string& path) {
    IostreamReader in(path);
    m.EventNameStr = in.text();
    m.EventDateStr = in.text();
    // These counts bound all the loops below, so they must be read first.
    in.line(m.NTables, m.NPairs, m.NBdsPerRound, m.NRoundsToPlay, m.CurrentRound);
    in.flags(m.OddPairs, m.EventStarted, m.Debugging);
    for (int p = 1; p <= m.NPairs; ++p) {
        Pair& pair = m.PairList[p];
        pair.Name = in.text();
        in.line(pair.Number);
        for (int r = 1; r <= m.NRoundsToPlay; ++r) {
            in.line(pair.Place[r], pair.Opponent[r], pair.RoundIMPs[r], pair.RoundVPs[r]);
        }
    }
    for (int r = 1; r <= m.NRoundsToPlay; ++r) {
        RoundRec& round = m.RoundList[r];
        in.line(round.Number, round.FirstBoard);
        in.flags(round.ScoresDone, round.DrawDone, round.DatumsDone);
        for (int t = 1; t <= m.NTables; ++t) {
            in.line(round.NSPair[t], round.EWPair[t]);
        }
        for (int t = 1; t <= m.NTables; ++t) {
            for (int b = 1; b <= m.NBdsPerRound; ++b) {
                in.line(round.RawScore[t][b], round.NSImps[t][b], round.EWImps[t][b]);
            }
        }
        for (int t = 1; t <= m.NTables; ++t) {
            in.line(round.NSTotalImps[t], round.EWTotalImps[t], round.NSVPs[t], round.EWVPs[t]);
        }
        for (int b = 1; b <= m.NBdsPerRound; ++b) {
            in.line(round.Datum[b]);
        }
    }
}

// Kept after the first call, because building the whole text is costly; the benchmarks call it
// after their timed loops.
std::int64_t fileBytes() {
    static const auto bytes = static_cast<std::int64_t>(eventFileText(largestEvent()).size());
    return bytes;
}

// A save through the given writer, checked to give the program's own file.
void BM_Save(benchmark::State& state, void (*save)(const EventModel&, const std::string&)) {
    const std::string path = benchPath("save.sbk");
    for (auto _ : state) {
        save(largestEvent(), path);
    }
    // The check runs outside the timed loop and sees the last save, each one having replaced the
    // file before.
    std::ifstream written(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(written), {}};
    if (bytes != eventFileText(largestEvent())) {
        state.SkipWithError("the file written differs from the event's");
    }
    state.SetBytesProcessed(state.iterations() * fileBytes());
    std::filesystem::remove(path);
}

// A load through the given reader, checked to give back the event saved.
void BM_Load(benchmark::State& state, void (*load)(EventModel&, const std::string&)) {
    const std::string path = benchPath("load.sbk");
    // Both readers get the file SaveEvent writes, put in place before the timing starts.
    SaveEvent(largestEvent(), path);
    // One model serves all iterations, so its allocation is not timed and each load overwrites the
    // one before.
    auto model = std::make_unique<EventModel>();
    for (auto _ : state) {
        load(*model, path);
    }
    // Comparing the texts covers just what the file carries; a model field that is not saved
    // cannot make the check fail.
    if (eventFileText(*model) != eventFileText(largestEvent())) {
        state.SkipWithError("the event loaded differs from the one saved");
    }
    state.SetBytesProcessed(state.iterations() * fileBytes());
    std::filesystem::remove(path);
}

// Formatting alone, without the disk; set against the SaveEvent time it shows what writing the
// file adds.
void BM_EventFileTextInMemory(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(eventFileText(largestEvent()));
    }
    state.SetBytesProcessed(state.iterations() * fileBytes());
}

void BM_ReadEventFromMemory(benchmark::State& state) {
    // The text is made before the loop, so the time is that of parsing and filling the model, with
    // no file read.
    const std::string text = eventFileText(largestEvent());
    auto model = std::make_unique<EventModel>();
    for (auto _ : state) {
        readEvent(text, *model);
    }
    state.SetBytesProcessed(state.iterations() * fileBytes());
}

} // namespace

// Wall-clock time: a save spends part of its time waiting for the disk to sync. The baseline
// writes no temporary file and does not sync, as the plain way does not.
BENCHMARK_CAPTURE(BM_Save, SaveEvent, &SaveEvent)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Save, IostreamBaseline, &writeWithIostream)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Load, LoadEvent, &LoadEvent)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Load, IostreamBaseline, &readWithIostream)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_EventFileTextInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadEventFromMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
