#pragma once

// The order of an event file's lines, walked by the writer and by the reader alike so that the
// two cannot drift apart. A walker offers
//   text(s)              a text that fills its line;
//   line(items...)       a line of numbers, each an int, a bool (a flag), a double (a place), a
//                        VP, an Index or a Place;
//   bareLine(place)      the line of a pair's number, which has no leading blank;
//   checkCounts(counts)  refuses counts beyond the model before any block uses them as bounds;
//   extensionMark(flag)  the line that announces the extension section, in a file that has one.
// The walks take the model's fields by reference: const for the writer, to be filled for the
// reader.

#include "engine/EventFileLimits.h"
#include "engine/Model.h"

#include <string>

namespace quorvane {

// Lines 1 to 4, and the line before the counts that announces the extension section.
struct FileHeader {
    std::string EventNameStr;
    std::string EventDateStr;
    EventCounts counts;
    bool OddPairs = false;
    bool EventStarted = false;
    bool Debugging = false;
    bool Extended = false;
};

// A pair or round number, which the pages and the engine use as an index, so the reader refuses
// one beyond highest. describe names it for that message and is called only then.
template <typename Int, typename Describe> struct Index {
    Int& value;
    int highest;
    Describe describe;
};

template <typename Int, typename Describe>
Index<Int, Describe> asIndex(Int& value, int highest, Describe describe) {
    return {value, highest, describe};
}

// The number of a pair's or a round's record, which must be its place in the file: a record out
// of place would make a later draw or score write into another pair or round. The writer writes
// the place, the reader refuses any other number; record names it, e.g. "round 4".
template <typename Int> struct Place {
    Int& value;
    int place;
    const char* record;
};

template <typename Int> Place<Int> asPlace(Int& value, int place, const char* record) {
    return {value, place, record};
}

inline std::string seatName(const char* seat, int t, int r) {
    return std::string("the ") + seat + " pair at table " + std::to_string(t) + " of round " +
           std::to_string(r);
}

template <typename Walker, typename Header> void walkHeader(Walker& lines, Header& header) {
    auto& counts = header.counts;
    lines.text(header.EventNameStr);
    lines.text(header.EventDateStr);
    lines.extensionMark(header.Extended);
    lines.line(counts.NTables, counts.NPairs, counts.NBdsPerRound, counts.NRoundsToPlay,
               counts.CurrentRound);
    lines.checkCounts(counts);
    lines.line(header.OddPairs, header.EventStarted, header.Debugging);
}

template <typename Walker, typename PairRecord>
void walkPair(Walker& lines, PairRecord& pair, int p, int rounds) {
    lines.text(pair.Name);
    lines.bareLine(asPlace(pair.Number, p, "pair"));
    for (int r = 1; r <= rounds; ++r) {
        const auto opponent = asIndex(pair.Opponent[r], MaxPairs, [p, r] {
            return "the opponent of pair " + std::to_string(p) + " in round " + std::to_string(r);
        });
        lines.line(pair.Place[r], opponent, pair.RoundIMPs[r], pair.RoundVPs[r]);
    }
}

template <typename Walker, typename RoundRecord>
void walkRound(Walker& lines, RoundRecord& round, int r, const EventCounts& counts) {
    lines.line(asPlace(round.Number, r, "round"), round.FirstBoard);
    lines.line(round.ScoresDone, round.DrawDone, round.DatumsDone);
    for (int t = 1; t <= counts.NTables; ++t) {
        lines.line(
            asIndex(round.NSPair[t], MaxPairs, [t, r] { return seatName("North-South", t, r); }),
            asIndex(round.EWPair[t], MaxPairs, [t, r] { return seatName("East-West", t, r); }));
    }
    for (int t = 1; t <= counts.NTables; ++t) {
        for (int b = 1; b <= counts.NBdsPerRound; ++b) {
            lines.line(round.RawScore[t][b], round.NSImps[t][b], round.EWImps[t][b]);
        }
    }
    for (int t = 1; t <= counts.NTables; ++t) {
        lines.line(round.NSTotalImps[t], round.EWTotalImps[t], round.NSVPs[t], round.EWVPs[t]);
    }
    for (int b = 1; b <= counts.NBdsPerRound; ++b) {
        lines.line(round.Datum[b]);
    }
}

} // namespace quorvane
