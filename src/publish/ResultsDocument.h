#pragma once

// The results sheets for the noticeboard as tables of texts, ready for any page layout: the
// standings, each round's matches and datums, a score card per pair and, on request, a
// traveller per board of each round. The print layer lays them out on paper.

#include "engine/Model.h"
#include "publish/ResultWords.h"

#include <string>
#include <vector>

namespace quorvane::publish {

enum class SheetAlign { Left, Right };

struct SheetColumn {
    std::string heading;
    SheetAlign align = SheetAlign::Right;
    // A column of names, which may be shortened to let the table fit across the paper.
    bool names = false;
};

// A table under its heading. When it is too wide for the paper its first keyColumns columns are
// repeated beside each further run of columns.
struct SheetTable {
    std::string heading;
    std::vector<SheetColumn> columns;
    std::vector<std::vector<std::string>> rows; // as many texts as columns in each
    int keyColumns = 0;
};

struct SheetSection {
    bool newSheet = false;     // begins a sheet of its own
    bool keepTogether = false; // goes whole to the next sheet rather than be split
    std::vector<SheetTable> tables;
};

struct ResultsDocument {
    std::string title; // "Results after round 5"
    std::vector<SheetSection> sections;
};

struct ResultsContents {
    bool travellers = false;
};

// The sheets of the event's results after its last scored round: the standings on a sheet of
// their own, then the rounds, then the score cards, two to a sheet at most, and the travellers
// when asked for; without a scored round, a document with no sections.
ResultsDocument resultsDocument(const EventModel& model, const ResultsContents& contents,
                                const ResultWords& words = {});

} // namespace quorvane::publish
