#pragma once

// The extension section of the event file: what the fixed layout cannot hold (the VP scale, the
// rulings on boards, VP adjustments and withdrawals), as keyed lines after the last round. A
// file has it only when the event uses any of it, and then announces it on line 3, before the
// counts, with ExtensionMark and the section's version: a reader that does not know the section
// stops there, where a number belongs, rather than read the event without its rulings. In such
// a file every VP of the fixed layout counts hundredths of a VP.

#include "engine/EventFileLimits.h"
#include "engine/Model.h"

#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace quorvane {

inline constexpr std::string_view ExtensionMark = "needs-a-newer-Quorvane";
// The latest version, which this program reads with every earlier one. Version 2 added the draws'
// explanations; a file without any is written as version 1, so that the program that knew only
// version 1 still reads it.
inline constexpr int ExtensionVersion = 2;
inline constexpr std::string_view ExtensionStart = "[extension]";
inline constexpr std::string_view ExtensionEnd = "[end]";

// The section as read, before it goes into the model.
struct FileExtension {
    VPScale Scale = VPScale::TwentyFive;
    std::vector<std::pair<int, BoardRuling>> Rulings;      // with their round
    std::vector<std::pair<int, VPAdjustment>> Adjustments; // with their pair
    std::vector<std::pair<int, int>> Withdrawals;          // pair, last round played
    std::vector<DrawExplanation> Explanations;             // each with its round
};

// Whether the event uses anything the fixed layout cannot hold: a scale other than the 25-point
// ones, a ruling on one of its cells, an adjustment in one of its rounds, a pair withdrawn before
// its last round, the explanation of a round's draw, or VPs that are not whole.
bool NeedsExtension(const EventModel& model);

// The lowest version of the section that holds what the model needs.
int extensionVersionOf(const EventModel& model);

// The section's lines for the model, from ExtensionStart to ExtensionEnd.
std::vector<std::string> extensionLines(const EventModel& model);

// The fields of one entry of the section as they are taken from its line.
class ExtensionFields;

// Reads the section line by line, each checked against the counts of the file. line() takes
// the line's text and number and throws EventFileError naming the line for anything it cannot
// take: an unknown key, a missing or wrong field, a round, table, board or pair beyond the
// counts, a ruling that is not one, a draw's explanation that is not one, or an entry given twice.
// A draw's explanation is the one entry of several lines: its first line, which begins with its
// key, gives how many follow.
class ExtensionReader {
public:
    explicit ExtensionReader(const EventCounts& counts) : m_counts(counts) {}

    // False once the line was ExtensionEnd; the first line must be ExtensionStart.
    bool line(std::string_view text, int number);

    FileExtension take() { return std::move(m_read); }

private:
    void entry(std::string_view text);
    void readScale(std::string_view name);
    void readRuling(ExtensionFields& fields);
    void readAdjustment(ExtensionFields& fields);
    void readWithdrawal(ExtensionFields& fields);
    void startExplanation(std::string_view text);
    void continueExplanation(std::string_view text);
    void takeExplanation();
    int roundIn(ExtensionFields& fields) const;
    int pairIn(ExtensionFields& fields) const;
    void takeOnce(std::string_view key, int r, int which, const char* twice);

    EventCounts m_counts;
    FileExtension m_read;
    // Each entry read, by its key and what it is about, so that none is taken twice.
    std::set<std::tuple<std::string_view, int, int>> m_entries;
    int m_line = 0;
    bool m_started = false;
    // The explanation being read: its lines so far, where it began and how many lines remain.
    std::string m_explanation;
    int m_explanationLine = 0;
    int m_explanationLinesLeft = 0;
};

// Puts what the section held (or, for a file without one, its absence) into the model's pairs
// 1..NPairs and rounds 1..NRoundsToPlay.
void commitExtension(FileExtension extension, EventModel& model);

} // namespace quorvane
