/*
 * Turns what the model holds beyond plain results (VP scale, board rulings, VP adjustments,
 * withdrawals and the draw's reasons) into a section of text lines, and back. On saving,
 * extensionLines walks the model and leaves out entries that do not fit the event's counts. On
 * loading, ExtensionReader takes one line at a time, checks it against m_counts and gathers it in
 * m_read, so a refused line leaves the model alone. commitExtension then moves the gathered
 * entries into a model that must already have those same counts, as it indexes by them unchecked.
 */
#include "engine/EventFileExtension.h"

#include "engine/DrawExplanationText.h"
#include "engine/EventFile.h"
#include "engine/IntConv.h"
#include "engine/PairRulings.h"
#include "engine/ScoreCells.h"
#include "engine/TextEncoding.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace quorvane {

namespace {

constexpr std::string_view ScaleKey = "scale";
constexpr std::string_view RulingKey = "ruling";
constexpr std::string_view AdjustmentKey = "adjustment";
constexpr std::string_view WithdrawnKey = "withdrawn";
// The first word of an explanation's own text.
constexpr std::string_view DrawKey = "draw";
constexpr int FirstVersion = 1;

struct ScaleName {
    VPScale scale;
    std::string_view name;
};
// Both directions use this table: nameOf writes the names and readScale looks them up, so a
// changed name makes files already saved unreadable.
constexpr std::array<ScaleName, 3> scaleNames{{{VPScale::TwentyFive, "25-VP"},
                                               {VPScale::WBF20Continuous, "WBF-20-continuous"},
                                               {VPScale::WBF20Discrete, "WBF-20-discrete"}}};

std::string_view nameOf(VPScale scale) {
    for (const ScaleName& known : scaleNames) {
        if (known.scale == scale) {
            return known.name;
        }
    }
    // A scale missing from the table is written as the first entry, 25-VP.
    return scaleNames[0].name;
}

// One blank goes before each field, even an empty one: an adjustment without a reason ends in a
// blank, and ExtensionFields then gives an empty rest.
std::string joined(std::string_view key, std::initializer_list<std::string> fields) {
    std::string line(key);
    for (const std::string& field : fields) {
        line += ' ';
        line += field;
    }
    return line;
}

// Counts beyond the model, which the writer refuses, are taken within it here.
int pairsOf(const EventModel& model) {
    return std::clamp(model.NPairs, 0, MaxPairs);
}
int roundsOf(const EventModel& model) {
    return std::clamp(model.NRoundsToPlay, 0, MaxRounds);
}

// What a smaller setup left beyond the event's rounds, tables and boards stays in memory for
// when it grows again, but is not saved: the reader would refuse it against the file's counts.
// A withdrawal after a round beyond the last leaves the pair playing every round there is.
bool adjustmentInEvent(const EventModel& model, const VPAdjustment& adjustment) {
    return adjustment.Round >= 1 && adjustment.Round <= roundsOf(model);
}
bool withdrawnInEvent(const EventModel& model, const Pair& pair) {
    return IsWithdrawn(pair) && pair.WithdrawnAfter <= roundsOf(model);
}

std::optional<std::string> pairBeyond(int pair, const EventCounts& counts) {
    // Only the upper end is tested, so a pair number of 0 passes here.
    if (pair > counts.NPairs) {
        return "the draw's reasons name pair " + std::to_string(pair) + ", beyond the " +
               std::to_string(counts.NPairs) + " pairs of the event";
    }
    return std::nullopt;
}

std::optional<std::string> tableBeyond(const TableExplanation& table, const EventCounts& counts) {
    std::vector<int> pairs{table.first, table.opponent};
    for (const PassedOver& passed : table.passedOver) {
        pairs.insert(pairs.end(), {passed.pair, passed.leftWithout[0], passed.leftWithout[1]});
    }
    for (int pair : pairs) {
        if (auto problem = pairBeyond(pair, counts)) {
            return problem;
        }
    }
    return std::nullopt;
}

// What in the explanation lies beyond the event's rounds, pairs or tables, as a phrase.
std::optional<std::string> explanationBeyond(const DrawExplanation& explanation,
                                             const EventCounts& counts) {
    if (explanation.round > counts.NRoundsToPlay) {
        return outsideRange("the round", explanation.round, 1, counts.NRoundsToPlay);
    }
    // A negative table count is raised to 0 before the cast; as an unsigned size, -1 would be the
    // largest number there is and let any explanation through.
    if (explanation.tables.size() > static_cast<std::size_t>(std::max(counts.NTables, 0))) {
        return "the draw's reasons hold " + std::to_string(explanation.tables.size()) +
               " tables, beyond the " + std::to_string(counts.NTables) + " of the event";
    }
    for (int pair : explanation.order) {
        if (auto problem = pairBeyond(pair, counts)) {
            return problem;
        }
    }
    for (const TableExplanation& table : explanation.tables) {
        if (auto problem = tableBeyond(table, counts)) {
            return problem;
        }
    }
    return std::nullopt;
}

// The values are given by position, so their order matters: two of them swapped would still
// compile.
EventCounts countsIn(const EventModel& model) {
    return {model.NTables, model.NPairs, model.NBdsPerRound, model.NRoundsToPlay,
            model.CurrentRound};
}

// The round's explanation, where it has one that fits the event as it now stands: a smaller
// setup may have left pairs or tables in it that the reader would refuse.
const DrawExplanation* explanationInEvent(const EventModel& model, int r) {
    const auto& explanation = model.RoundList[r].Explanation;
    // The round inside the explanation must match its place in the list, because it is the number
    // commitExtension files it under on loading. The pointer returned goes into the model and
    // holds only while that explanation stays there.
    if (!explanation || explanation->round != r ||
        explanationBeyond(*explanation, countsIn(model))) {
        return nullptr;
    }
    return &*explanation;
}

bool anyExplanation(const EventModel& model) {
    for (int r = 1; r <= roundsOf(model); ++r) {
        if (explanationInEvent(model, r) != nullptr) {
            return true;
        }
    }
    return false;
}

// Each entry of the event's rulings in the order of the section: rulings round by round, then
// each pair's adjustments and withdrawal.
template <typename OnRuling, typename OnAdjustment, typename OnWithdrawal>
void forEachEntry(const EventModel& model, OnRuling onRuling, OnAdjustment onAdjustment,
                  OnWithdrawal onWithdrawal) {
    // NeedsExtension and extensionLines share this walk, so the entries that call for a section
    // are the very ones written into it.
    for (int r = 1; r <= roundsOf(model); ++r) {
        for (const BoardRuling& ruling : model.RoundList[r].Rulings) {
            if (IsEventCell(model, ruling)) {
                onRuling(r, ruling);
            }
        }
    }
    for (int p = 1; p <= pairsOf(model); ++p) {
        const Pair& pair = model.PairList[p];
        for (const VPAdjustment& adjustment : pair.Adjustments) {
            if (adjustmentInEvent(model, adjustment)) {
                onAdjustment(p, adjustment);
            }
        }
        if (withdrawnInEvent(model, pair)) {
            onWithdrawal(p, pair);
        }
    }
}

bool allVPsWhole(const EventModel& model) {
    const auto whole = [](VP vps) { return vps.isWhole(); };
    for (int p = 1; p <= pairsOf(model); ++p) {
        // Rounds count from 1, so element 0 is skipped: with 7 rounds, elements 1 to 7 are tested.
        const auto first = model.PairList[p].RoundVPs.begin() + 1;
        if (!std::all_of(first, first + roundsOf(model), whole)) {
            return false;
        }
    }
    const int tables = std::clamp(model.NTables, 0, MaxTables);
    for (int r = 1; r <= roundsOf(model); ++r) {
        const RoundRec& round = model.RoundList[r];
        const auto ns = round.NSVPs.begin() + 1;
        const auto ew = round.EWVPs.begin() + 1;
        if (!std::all_of(ns, ns + tables, whole) || !std::all_of(ew, ew + tables, whole)) {
            return false;
        }
    }
    return true;
}

} // namespace

// VPs that are not whole call for the section too, although extensionLines writes no line for a
// round's results.
bool NeedsExtension(const EventModel& model) {
    bool entries = false;
    // Takes any arguments, so it can stand for all three callbacks.
    const auto found = [&entries](auto&&...) { entries = true; };
    forEachEntry(model, found, found, found);
    return entries || model.Scale != VPScale::TwentyFive || !allVPsWhole(model) ||
           anyExplanation(model);
}

// Rests on the same test as the writing of explanations in extensionLines, so the version and the
// contents agree: without a draw's reasons to write, the section keeps the first version.
int extensionVersionOf(const EventModel& model) {
    return anyExplanation(model) ? ExtensionVersion : FirstVersion;
}

std::vector<std::string> extensionLines(const EventModel& model) {
    // The scale line is written even for 25-VP, when something else called for the section.
    std::vector<std::string> lines{std::string(ExtensionStart),
                                   joined(ScaleKey, {std::string(nameOf(model.Scale))})};
    forEachEntry(
        model,
        [&lines](int r, const BoardRuling& ruling) {
            // The typed text goes last because it may hold blanks; readRuling takes all that is
            // left of the line.
            lines.push_back(joined(RulingKey, {std::to_string(r), std::to_string(ruling.Table),
                                               std::to_string(ruling.Board), ruling.Typed}));
        },
        [&lines](int p, const VPAdjustment& adjustment) {
            // The round comes before the pair here, but after it in a withdrawal: pair 4 in round
            // 2 starts "adjustment 2 4", while pair 4 withdrawn after round 2 is "withdrawn 4 2".
            // The readers follow the same orders.
            lines.push_back(
                joined(AdjustmentKey, {std::to_string(adjustment.Round), std::to_string(p),
                                       formatVPs(adjustment.Amount, true), adjustment.Reason}));
        },
        [&lines](int p, const Pair& pair) {
            lines.push_back(
                joined(WithdrawnKey, {std::to_string(p), std::to_string(pair.WithdrawnAfter)}));
        });
    // The explanations come last, as the longest entries, one line of the text each.
    for (int r = 1; r <= roundsOf(model); ++r) {
        if (const DrawExplanation* explanation = explanationInEvent(model, r)) {
            const std::string text = drawExplanationText(*explanation);
            std::string_view rest = text;
            // Needs each line of the text to end in '\n', the last included: without one, end + 1
            // would wrap to 0 and rest would never get shorter.
            while (!rest.empty()) {
                const std::size_t end = rest.find('\n');
                lines.emplace_back(rest.substr(0, end));
                rest.remove_prefix(end + 1);
            }
        }
    }
    lines.emplace_back(ExtensionEnd);
    return lines;
}

// Returns true while the section goes on and false on its end line. The number is kept for the
// messages of whatever the line sets off.
bool ExtensionReader::line(std::string_view text, int number) {
    m_line = number;
    if (!m_started) {
        if (text != ExtensionStart) {
            throw EventFileError(EventFileOperation::Load, "", number,
                                 "the extension section announced on line 3 does not start "
                                 "here with " +
                                     std::string(ExtensionStart));
        }
        m_started = true;
        return true;
    }
    // Comes before the test for the end line and the entry keys, so the lines of an explanation
    // are taken as they are, whatever they say.
    if (m_explanationLinesLeft > 0) {
        continueExplanation(text);
        return true;
    }
    if (text == ExtensionEnd) {
        return false;
    }
    entry(text);
    return true;
}

// The fields of an entry, blank-separated, with the rest of the line after the last number kept
// whole as its text.
class ExtensionFields {
public:
    explicit ExtensionFields(std::string_view text) : m_rest(text) {}

    std::string_view word() {
        // Exactly one blank ends a word, so two in a row give an empty word. From "ruling 3 2 14",
        // the first call gives "ruling" and leaves "3 2 14". For the last word, find gives npos,
        // and both min calls keep the cuts inside the text.
        const std::size_t end = std::min(m_rest.find(' '), m_rest.size());
        const std::string_view word = m_rest.substr(0, end);
        m_rest.remove_prefix(std::min(end + 1, m_rest.size()));
        return word;
    }
    std::string_view rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

namespace {

// The file's name is left empty here; LoadEvent adds it through inFile.
[[noreturn]] void refuseEntry(int line, std::string problem) {
    throw EventFileError(EventFileOperation::Load, "", line, std::move(problem));
}

int numberIn(ExtensionFields& fields, std::string_view what, int low, int high, int line) {
    const std::string_view word = fields.word();
    const auto value = StrToInt(word);
    if (!value) {
        refuseEntry(line, "the extension section gives " + quotedExcerpt(word) + " where " +
                              std::string(what) + " belongs");
    }
    // Both ends are allowed. Where the event's count is 0 the range is 1 to 0, and every number is
    // refused.
    if (*value < low || *value > high) {
        refuseEntry(line, outsideRange(what, *value, low, high));
    }
    return *value;
}

} // namespace

void ExtensionReader::entry(std::string_view text) {
    ExtensionFields fields(text);
    const std::string_view key = fields.word();
    if (key == ScaleKey) {
        readScale(fields.rest());
    } else if (key == RulingKey) {
        readRuling(fields);
    } else if (key == AdjustmentKey) {
        readAdjustment(fields);
    } else if (key == WithdrawnKey) {
        readWithdrawal(fields);
    } else if (key == DrawKey) {
        // The whole line is passed on, since its first word belongs to the explanation's own text.
        startExplanation(text);
    } else {
        refuseEntry(m_line, "the extension section holds the unknown entry " + quotedExcerpt(key));
    }
}

// Each entry is taken once: by its key and the round and the cell or pair it is about.
void ExtensionReader::takeOnce(std::string_view key, int r, int which, const char* twice) {
    // insert reports false when the same key, round and number were taken before.
    if (!m_entries.insert({key, r, which}).second) {
        refuseEntry(m_line, twice);
    }
}

int ExtensionReader::roundIn(ExtensionFields& fields) const {
    return numberIn(fields, "the round", 1, m_counts.NRoundsToPlay, m_line);
}

int ExtensionReader::pairIn(ExtensionFields& fields) const {
    return numberIn(fields, "the pair", 1, m_counts.NPairs, m_line);
}

void ExtensionReader::readScale(std::string_view name) {
    // The name is all that is left of the line, so even a blank after it makes the scale unknown.
    const auto known = std::find_if(scaleNames.begin(), scaleNames.end(),
                                    [name](const ScaleName& s) { return s.name == name; });
    if (known == scaleNames.end()) {
        refuseEntry(m_line, "the VP scale " + quotedExcerpt(name) + " is not known");
    }
    takeOnce(ScaleKey, 0, 0, "the VP scale is given twice");
    m_read.Scale = known->scale;
}

void ExtensionReader::readRuling(ExtensionFields& fields) {
    const int r = roundIn(fields);
    const int t = numberIn(fields, "the table", 1, m_counts.NTables, m_line);
    const int b = numberIn(fields, "the board", 1, m_counts.NBdsPerRound, m_line);
    const std::string_view typed = fields.rest();
    const auto cell = ParseCell(typed);
    // Text that reads as a cell but carries no decision is refused as well.
    if (!cell || !cell->Decision) {
        refuseEntry(m_line, quotedExcerpt(typed) + " is not a ruling");
    }
    // Folds table and board into one number without clashes, as long as b is at most
    // MaxBoardsPerRound. Were that 9, table 2 board 3 would give 2 * 10 + 3 = 23, and no other
    // cell would.
    takeOnce(RulingKey, r, t * (MaxBoardsPerRound + 1) + b, "the ruling of a board is given twice");
    m_read.Rulings.push_back({r, {t, b, *cell->Decision, std::string(typed)}});
}

void ExtensionReader::readAdjustment(ExtensionFields& fields) {
    const int r = roundIn(fields);
    const int p = pairIn(fields);
    const std::string_view amount = fields.word();
    const auto vps = parseVPs(amount);
    // Both limits are themselves allowed; 0 is not.
    if (!vps || *vps == VP{} || *vps > VP(MostAdjustmentVPs) || *vps < VP(-MostAdjustmentVPs)) {
        refuseEntry(m_line, "the adjustment " + quotedExcerpt(amount) +
                                " is not a number of VPs from " +
                                std::to_string(-MostAdjustmentVPs) + " to " +
                                std::to_string(MostAdjustmentVPs) + " other than 0");
    }
    takeOnce(AdjustmentKey, r, p, "a pair's adjustment in a round is given twice");
    m_read.Adjustments.push_back({p, {r, *vps, std::string(fields.rest())}});
}

void ExtensionReader::readWithdrawal(ExtensionFields& fields) {
    const int p = pairIn(fields);
    const int r = roundIn(fields);
    // The round is left out of the key, so "withdrawn 4 2" followed by "withdrawn 4 5" is refused:
    // a pair can withdraw just once.
    takeOnce(WithdrawnKey, 0, p, "the withdrawal of a pair is given twice");
    m_read.Withdrawals.emplace_back(p, r);
}

// The explanation's own faults are named on the line of the file that holds them.
void ExtensionReader::startExplanation(std::string_view text) {
    // Kept because m_line moves on with each line, while faults found at the end must be traced
    // back to the start.
    m_explanationLine = m_line;
    try {
        // The count includes this first line, which continueExplanation below counts off at once;
        // an explanation of one line is therefore complete within this call.
        m_explanationLinesLeft = drawExplanationLineCount(text);
    } catch (const DrawExplanationTextError& fault) {
        refuseEntry(m_line, fault.problem());
    }
    m_explanation.clear();
    continueExplanation(text);
}

void ExtensionReader::continueExplanation(std::string_view text) {
    m_explanation += text;
    // Puts back the line end that extensionLines cut off, so the parser gets the text in its
    // written form and can count its lines.
    m_explanation += '\n';
    if (--m_explanationLinesLeft == 0) {
        takeExplanation();
    }
}

void ExtensionReader::takeExplanation() {
    DrawExplanation explanation;
    try {
        explanation = parseDrawExplanation(m_explanation);
    } catch (const DrawExplanationTextError& fault) {
        refuseEntry(m_explanationLine + fault.line() - 1, fault.problem());
    }
    if (auto problem = explanationBeyond(explanation, m_counts)) {
        refuseEntry(m_explanationLine, std::move(*problem));
    }
    // takeOnce names m_line, which by now is the explanation's last line; it is set back so that a
    // repeat is reported where the explanation starts. The next call of line() sets it anew.
    m_line = m_explanationLine;
    takeOnce(DrawKey, explanation.round, 0, "the draw's reasons of a round are given twice");
    m_read.Explanations.push_back(std::move(explanation));
}

// Clears before it fills, kind by kind, so nothing of the event held before stays within the new
// counts, even when the extension has no entries. The extension is taken by value so that its
// texts can be moved out.
void commitExtension(FileExtension extension, EventModel& model) {
    model.Scale = extension.Scale;
    for (int r = 1; r <= model.NRoundsToPlay; ++r) {
        model.RoundList[r].Rulings.clear();
    }
    for (auto& [r, ruling] : extension.Rulings) {
        model.RoundList[r].Rulings.push_back(std::move(ruling));
    }
    // The reader took no cell twice, so ordering each round's rulings by cell is all they need.
    for (int r = 1; r <= model.NRoundsToPlay; ++r) {
        auto& rulings = model.RoundList[r].Rulings;
        std::sort(rulings.begin(), rulings.end(), [](const BoardRuling& a, const BoardRuling& c) {
            return std::tie(a.Table, a.Board) < std::tie(c.Table, c.Board);
        });
    }
    for (int p = 1; p <= model.NPairs; ++p) {
        model.PairList[p].Adjustments.clear();
        // Must come before the withdrawals below are applied, or it would undo them.
        ReturnToField(model.PairList[p]);
    }
    for (auto& [p, adjustment] : extension.Adjustments) {
        const int r = adjustment.Round;
        const VP amount = adjustment.Amount;
        SetAdjustment(model.PairList[p], r, amount, std::move(adjustment.Reason));
    }
    for (const auto& [p, r] : extension.Withdrawals) {
        WithdrawPair(model.PairList[p], r);
    }
    // Rounds for which the file gives no reasons must not keep those of the earlier event.
    for (int r = 1; r <= model.NRoundsToPlay; ++r) {
        model.RoundList[r].Explanation.reset();
    }
    for (DrawExplanation& explanation : extension.Explanations) {
        const int r = explanation.round;
        model.RoundList[r].Explanation = std::move(explanation);
    }
}

} // namespace quorvane
