/*
 * Writes a draw's explanation as lines of text and reads it back, refusing anything malformed or
 * outside the model's limits. Reading splits the text into lines, takes the counts from the first,
 * checks the number of lines against them, and only then reads the draw order and the tables. Each
 * line is consumed from the left by a cursor that throws at the first fault, so a caller gets a
 * whole explanation or an exception. Writing applies no limits of its own.
 */
#include "engine/DrawExplanationText.h"

#include "engine/EventFileLimits.h"
#include "engine/Model.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <unordered_set>

namespace quorvane {

// The base class text carries line and problem together, while the two members keep them apart for
// a caller that words its own message.
DrawExplanationTextError::DrawExplanationTextError(int line, const std::string& problem)
    : std::runtime_error("on line " + std::to_string(line) + " of the draw's reasons, " + problem),
      m_line(line), m_problem(problem) {}

namespace {

// Begins with the space that parts it from what stands before, so the table line needs no
// separator of its own. Pair 7 met in round 3 becomes " 7m3"; pair 7 whose seating would strand 12
// and 15 becomes " 7b12,15".
void appendPassedOver(std::string& text, const PassedOver& passed) {
    text += ' ';
    text += std::to_string(passed.pair);
    if (passed.reason == PassReason::Met) {
        text += 'm';
        text += std::to_string(passed.round);
        return;
    }
    text += 'b';
    // Only the first of the two is tested, because they are both set or both 0; with 0 the bare
    // "b" stands.
    if (passed.leftWithout[0] != 0) {
        text += std::to_string(passed.leftWithout[0]) + ',' + std::to_string(passed.leftWithout[1]);
    }
}

void appendTable(std::string& text, const TableExplanation& table) {
    if (table.changedByHand) {
        text += '*';
    }
    text += std::to_string(table.first);
    text += ' ';
    text += std::to_string(table.opponent);
    for (const PassedOver& passed : table.passedOver) {
        appendPassedOver(text, passed);
    }
    text += '\n';
}

// One line of the text, read from left to right; every fault names the line.
class LineReader {
public:
    // Holds a view, not a copy, so the text must outlive the reader. Copying a reader copies its
    // position too.
    LineReader(std::string_view line, int number) : m_rest(line), m_number(number) {}

    [[noreturn]] void fail(const std::string& problem) const {
        throw DrawExplanationTextError(m_number, problem);
    }

    bool atEnd() const { return m_rest.empty(); }

    bool skip(char c) {
        if (!m_rest.empty() && m_rest.front() == c) {
            m_rest.remove_prefix(1);
            return true;
        }
        return false;
    }

    // Here after names the item just read, for the message only; it is not checked against the
    // line.
    void expect(char c, std::string_view after) {
        if (!skip(c)) {
            // Appended piece by piece: GCC 12 at -O3 warns falsely of overlap in "\"" + string.
            std::string problem = "\"";
            problem += c;
            problem += "\" is missing after ";
            problem += after;
            fail(problem);
        }
    }

    void expectWord(std::string_view word) {
        // A line shorter than the word gives a shorter substr, which compares unequal, so it fails
        // here and nothing is read past its end.
        if (m_rest.substr(0, word.size()) != word) {
            fail("the line does not begin with \"" + std::string(word) + "\"");
        }
        m_rest.remove_prefix(word.size());
    }

    bool startsWithDigit() const {
        return !m_rest.empty() && m_rest.front() >= '0' && m_rest.front() <= '9';
    }

    // A decimal number, with a minus sign only where low is below zero.
    int number(std::string_view what, int low, int high) {
        int value = 0;
        const char* begin = m_rest.data();
        const char* end = begin + m_rest.size();
        // from_chars would take a minus sign by itself, so the sign is ruled out beforehand where
        // low is not negative: "-5" for a pair is reported as not a number, not as out of range.
        const bool negativeAllowed = low < 0 && begin != end && *begin == '-';
        const bool digitFirst = begin != end && *begin >= '0' && *begin <= '9';
        if (!digitFirst && !negativeAllowed) {
            fail(std::string(what) + " is not a number");
        }
        // Stops at the first character that is not a digit, which is left for the next call:
        // "12m3" yields 12 and leaves "m3". A lone minus sign, or a value too large for int, sets
        // error.
        const auto [next, error] = std::from_chars(begin, end, value);
        if (error != std::errc{}) {
            fail(std::string(what) + " is not a number that fits");
        }
        if (value < low || value > high) {
            fail(outsideRange(what, value, low, high));
        }
        m_rest.remove_prefix(static_cast<std::size_t>(next - begin));
        return value;
    }

private:
    std::string_view m_rest;
    int m_number;
};

struct Header {
    int round = 0;
    int basis = 0;
    int pairs = 0;
    int tables = 0;
};

// Takes the reader by value, as it handles the whole line. The ranges checked here bound the sizes
// reserved later from these counts.
Header readHeader(LineReader line) {
    line.expectWord("draw ");
    Header header;
    header.round = line.number("the round", 1, MaxRounds);
    line.expect(' ', "the round");
    header.basis = line.number("the basis round", 0, MaxRounds);
    line.expect(' ', "the basis round");
    header.pairs = line.number("the number of pairs", 0, MaxPairs);
    line.expect(' ', "the number of pairs");
    header.tables = line.number("the number of tables", 0, MaxTables);
    if (!line.atEnd()) {
        line.fail("the line goes on after the number of tables");
    }
    return header;
}

std::vector<int> readOrder(LineReader line, int pairs) {
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(pairs));
    std::unordered_set<int> seen;
    // Too few pairs fail inside the loop, at the missing space or number; too many leave text
    // behind and fail after it. With pairs at 0 the line must be empty.
    for (int i = 0; i < pairs; ++i) {
        if (i > 0) {
            line.expect(' ', "a pair of the draw order");
        }
        const int pair = line.number("a pair of the draw order", 1, MaxPairs);
        if (!seen.insert(pair).second) {
            line.fail("pair " + std::to_string(pair) + " stands twice in the draw order");
        }
        order.push_back(pair);
    }
    if (!line.atEnd()) {
        line.fail("the draw order holds more than " + std::to_string(pairs) + " pairs");
    }
    return order;
}

// Takes the reader by reference, unlike the readers of whole lines, so that the table's loop goes
// on from where this entry ended.
PassedOver readPassedOver(LineReader& line) {
    PassedOver passed;
    passed.pair = line.number("a pair passed over", 1, MaxPairs);
    if (line.skip('m')) {
        passed.reason = PassReason::Met;
        passed.round = line.number("the round of a meeting", 1, MaxRounds);
        return passed;
    }
    if (!line.skip('b')) {
        line.fail("a pair passed over has neither \"m\" nor \"b\" after it");
    }
    passed.reason = PassReason::NoCompleteDraw;
    // A digit straight after "b" means the two pairs follow, and then both are required. A space
    // or the end of the line means they are unknown, and leftWithout stays at zeros.
    if (line.startsWithDigit()) {
        passed.leftWithout[0] = line.number("a pair left without an opponent", 1, MaxPairs);
        line.expect(',', "a pair left without an opponent");
        passed.leftWithout[1] = line.number("a pair left without an opponent", 1, MaxPairs);
    }
    return passed;
}

TableExplanation readTable(LineReader line) {
    TableExplanation table;
    table.changedByHand = line.skip('*');
    table.first = line.number("the first pair of a table", 1, MaxPairs);
    line.expect(' ', "the first pair of a table");
    table.opponent = line.number("the opponent of a table", 0, MaxPairs);
    // Each turn consumes at least a space and a number or throws, so the loop ends. A trailing
    // space is refused, as an entry must follow it.
    while (!line.atEnd()) {
        line.expect(' ', "a pair of the table");
        table.passedOver.push_back(readPassedOver(line));
    }
    return table;
}

// Splits the text into its lines, each of which must end with a line feed.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            throw DrawExplanationTextError(static_cast<int>(lines.size()) + 1,
                                           "the line has no end");
        }
        lines.push_back(text.substr(0, end));
        // Removes the line feed as well, so a text ending in one leaves nothing over and adds no
        // empty last line: "a\nb\n" gives two lines.
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

std::string drawExplanationText(const DrawExplanation& explanation) {
    std::string text = "draw " + std::to_string(explanation.round) + ' ' +
                       std::to_string(explanation.basisRound) + ' ' +
                       std::to_string(explanation.order.size()) + ' ' +
                       std::to_string(explanation.tables.size()) + '\n';
    const char* separator = "";
    for (int pair : explanation.order) {
        text += separator;
        text += std::to_string(pair);
        separator = " ";
    }
    // Written even when the order is empty, so the tables start on the third line in every case.
    text += '\n';
    for (const TableExplanation& table : explanation.tables) {
        appendTable(text, table);
    }
    return text;
}

int drawExplanationLineCount(std::string_view firstLine) {
    // The 2 stands for the first line and the draw order: "draw 3 2 9 5" gives 7.
    return 2 + readHeader(LineReader(firstLine, 1)).tables;
}

DrawExplanation parseDrawExplanation(std::string_view text) {
    const std::vector<std::string_view> lines = linesOf(text);
    if (lines.empty()) {
        throw DrawExplanationTextError(1, "the draw's reasons are empty");
    }
    const Header header = readHeader(LineReader(lines[0], 1));
    const std::size_t expected = 2 + static_cast<std::size_t>(header.tables);
    if (lines.size() != expected) {
        // The first line missing, or the first one too many.
        throw DrawExplanationTextError(static_cast<int>(std::min(lines.size(), expected)) + 1,
                                       "the draw's reasons have " + std::to_string(lines.size()) +
                                           " lines, not the " + std::to_string(expected) +
                                           " their first line gives");
    }
    DrawExplanation explanation;
    explanation.round = header.round;
    explanation.basisRound = header.basis;
    explanation.order = readOrder(LineReader(lines[1], 2), header.pairs);
    explanation.tables.reserve(static_cast<std::size_t>(header.tables));
    for (int t = 0; t < header.tables; ++t) {
        const int line = t + 3;
        explanation.tables.push_back(
            readTable(LineReader(lines[static_cast<std::size_t>(line - 1)], line)));
    }
    return explanation;
}

} // namespace quorvane
