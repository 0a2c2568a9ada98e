#pragma once

// The compact text of a draw's explanation, for keeping it with its round in the event file. It
// is lines of printable ASCII, each ended by a line feed:
//
//   draw <round> <basis round> <pairs> <tables>
//   <pair> <pair> ...                           the draw order, all the pairs on one line
//   [*]<first> <opponent> <passed over> ...     one line per table; * when changed by hand
//
// where a pair passed over is written <pair>m<round> when met in that round, and
// <pair>b<pair>,<pair> when seating it would have left those two pairs below without an opponent
// (<pair>b alone where the search could not tell which). The first line gives the number of the
// lines after it, so a reader of a longer file knows where the explanation ends.

#include "engine/DrawExplanation.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

// A text that is not an explanation as drawExplanationText writes it, or one that names a round,
// pair, place or table outside the model's limits. problem() is a phrase such as "the round is
// 101, outside 1 to 100"; line() counts from 1 within the explanation's text.
class DrawExplanationTextError : public std::runtime_error {
public:
    DrawExplanationTextError(int line, const std::string& problem);

    int line() const noexcept { return m_line; }
    const std::string& problem() const noexcept { return m_problem; }

private:
    int m_line;
    std::string m_problem;
};

std::string drawExplanationText(const DrawExplanation& explanation);

// The number of lines, the first included, of the explanation that begins with firstLine (given
// without its line feed). Throws DrawExplanationTextError when it is not such a first line.
int drawExplanationLineCount(std::string_view firstLine);

// The explanation that the text holds; the text must be exactly its lines, with nothing after.
// Throws DrawExplanationTextError on the first fault met.
DrawExplanation parseDrawExplanation(std::string_view text);

} // namespace quorvane
