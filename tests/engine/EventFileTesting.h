#pragma once

// A known event for the event file's tests, and a comparison of whole models.

#include "engine/Model.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane::testing_support {

// 24 pairs, 8 rounds of 8 boards, 12 tables, with the current round 5: rounds 1 to 4 drawn and
// scored, round 5 drawn, rounds 6 to 8 not yet. The values follow simple formulas, so that the
// lines of its file can be worked out by hand, and include negative numbers, missing scores,
// names in several alphabets, an empty name and one with blanks around it.
inline void buildKnownEvent(EventModel& m) {
    m.EventNameStr = "Autumn Swiss Pairs";
    m.EventDateStr = "12 October 2024";
    m.NTables = 12;
    m.NPairs = 24;
    m.NBdsPerRound = 8;
    m.NRoundsToPlay = 8;
    m.CurrentRound = 5;
    m.MaxBoardNo = 24;
    m.OddPairs = false;
    m.EventStarted = true;
    m.Debugging = false;
    const char* names[] = {"Müller / Ødegård", "Čech / Novák", "", "  Blanks around  "};
    for (int p = 1; p <= m.NPairs; ++p) {
        Pair& pair = m.PairList[p];
        pair.Name = p <= 4 ? names[p - 1] : "Pair " + std::to_string(p);
        pair.Number = p;
        for (int r = 1; r <= m.NRoundsToPlay; ++r) {
            const bool scored = r <= 4;
            pair.Place[r] = scored ? ((p * 5 + r * 3) % 24) / 2.0 : 0.0;
            pair.Opponent[r] = r <= 5 ? (p % 2 == 1 ? p + 1 : p - 1) : 0;
            pair.RoundIMPs[r] = scored ? (p * 7 + r * 11) % 61 - 30 : 0;
            pair.RoundVPs[r] = scored ? (p + r * 3) % 26 : 0;
        }
    }
    for (int r = 1; r <= m.NRoundsToPlay; ++r) {
        RoundRec& round = m.RoundList[r];
        const bool scored = r <= 4;
        round.Number = r;
        round.FirstBoard = (r - 1) * 8 % 24 + 1;
        round.ScoresDone = scored;
        round.DrawDone = r <= 5;
        round.DatumsDone = scored;
        for (int t = 1; t <= m.NTables; ++t) {
            round.NSPair[t] = r <= 5 ? 2 * t - 1 : 0;
            round.EWPair[t] = r <= 5 ? 2 * t : 0;
            for (int b = 1; b <= m.NBdsPerRound; ++b) {
                round.RawScore[t][b] =
                    scored ? ((t * 37 + b * 11 + r * 5) % 50 - 25) * 10 : MissingScore;
                round.NSImps[t][b] = scored ? (t * 3 + b * 5 + r) % 25 - 12 : 0;
                round.EWImps[t][b] = -round.NSImps[t][b];
            }
            round.NSTotalImps[t] = scored ? (t * 13 + r * 7) % 41 - 20 : 0;
            round.EWTotalImps[t] = -round.NSTotalImps[t];
            round.NSVPs[t] = scored ? (t + r) % 26 : 0;
            round.EWVPs[t] = scored ? 25 - round.NSVPs[t] : 0;
        }
        for (int b = 1; b <= m.NBdsPerRound; ++b) {
            round.Datum[b] = scored ? ((b * 53 + r * 17) % 30 - 15) * 10 : 0;
        }
    }
}

inline bool samePair(const Pair& a, const Pair& b) {
    return a.Name == b.Name && a.Number == b.Number && a.Place == b.Place &&
           a.Opponent == b.Opponent && a.RoundIMPs == b.RoundIMPs && a.RoundVPs == b.RoundVPs &&
           a.Adjustments == b.Adjustments && a.WithdrawnAfter == b.WithdrawnAfter;
}

inline bool sameRound(const RoundRec& a, const RoundRec& b) {
    return a.Number == b.Number && a.FirstBoard == b.FirstBoard && a.ScoresDone == b.ScoresDone &&
           a.DrawDone == b.DrawDone && a.DatumsDone == b.DatumsDone && a.NSPair == b.NSPair &&
           a.EWPair == b.EWPair && a.RawScore == b.RawScore && a.NSImps == b.NSImps &&
           a.EWImps == b.EWImps && a.NSTotalImps == b.NSTotalImps &&
           a.EWTotalImps == b.EWTotalImps && a.NSVPs == b.NSVPs && a.EWVPs == b.EWVPs &&
           a.Datum == b.Datum && a.Rulings == b.Rulings && a.Explanation == b.Explanation;
}

// Every field of the two models, the ones the event file does not hold included.
inline bool sameModel(const EventModel& a, const EventModel& b) {
    const bool settings =
        a.NTables == b.NTables && a.NPairs == b.NPairs && a.NBdsPerRound == b.NBdsPerRound &&
        a.NRoundsToPlay == b.NRoundsToPlay && a.CurrentRound == b.CurrentRound &&
        a.DrawBasisRound == b.DrawBasisRound && a.MaxBoardNo == b.MaxBoardNo &&
        a.NameColWidth == b.NameColWidth && a.OddPairs == b.OddPairs &&
        a.EventStarted == b.EventStarted && a.Debugging == b.Debugging && a.Scale == b.Scale &&
        a.EventNameStr == b.EventNameStr && a.EventDateStr == b.EventDateStr;
    if (!settings || a.SortedPairs != b.SortedPairs || a.Taken != b.Taken) {
        return false;
    }
    for (int p = 0; p <= MaxPairs; ++p) {
        if (!samePair(a.PairList[p], b.PairList[p])) {
            return false;
        }
    }
    for (int r = 0; r <= MaxRounds; ++r) {
        if (!sameRound(a.RoundList[r], b.RoundList[r])) {
            return false;
        }
    }
    for (int t = 0; t <= MaxTables; ++t) {
        if (a.Assignments[t].NS != b.Assignments[t].NS ||
            a.Assignments[t].EW != b.Assignments[t].EW) {
            return false;
        }
    }
    return true;
}

inline std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::string knownEventFile() {
    return readFileBytes(std::string(QUORVANE_TEST_DATA) + "/known_event.sbk");
}

// A file's lines without their line ends, and back: the tests change a line and write the file
// again as the program writes it, each line ended with CR LF.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

inline std::string textOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

} // namespace quorvane::testing_support
