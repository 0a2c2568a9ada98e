#include "engine/EventFileExtension.h"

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

struct ScaleName {
    VPScale scale;
    std::string_view name;
};
constexpr std::array<ScaleName, 3> scaleNames{{{VPScale::TwentyFive, "25-VP"},
                                               {VPScale::WBF20Continuous, "WBF-20-continuous"},
                                               {VPScale::WBF20Discrete, "WBF-20-discrete"}}};

std::string_view nameOf(VPScale scale) {
    for (const ScaleName& known : scaleNames) {
        if (known.scale == scale) {
            return known.name;
        }
    }
    return scaleNames[0].name;
}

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

// Each entry of the event's rulings in the order of the section: rulings round by round, then
// each pair's adjustments and withdrawal.
template <typename OnRuling, typename OnAdjustment, typename OnWithdrawal>
void forEachEntry(const EventModel& model, OnRuling onRuling, OnAdjustment onAdjustment,
                  OnWithdrawal onWithdrawal) {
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

bool NeedsExtension(const EventModel& model) {
    bool entries = false;
    const auto found = [&entries](auto&&...) { entries = true; };
    forEachEntry(model, found, found, found);
    return entries || model.Scale != VPScale::TwentyFive || !allVPsWhole(model);
}

std::vector<std::string> extensionLines(const EventModel& model) {
    std::vector<std::string> lines{std::string(ExtensionStart),
                                   joined(ScaleKey, {std::string(nameOf(model.Scale))})};
    forEachEntry(
        model,
        [&lines](int r, const BoardRuling& ruling) {
            lines.push_back(joined(RulingKey, {std::to_string(r), std::to_string(ruling.Table),
                                               std::to_string(ruling.Board), ruling.Typed}));
        },
        [&lines](int p, const VPAdjustment& adjustment) {
            lines.push_back(
                joined(AdjustmentKey, {std::to_string(adjustment.Round), std::to_string(p),
                                       formatVPs(adjustment.Amount, true), adjustment.Reason}));
        },
        [&lines](int p, const Pair& pair) {
            lines.push_back(
                joined(WithdrawnKey, {std::to_string(p), std::to_string(pair.WithdrawnAfter)}));
        });
    lines.emplace_back(ExtensionEnd);
    return lines;
}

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
    } else {
        refuseEntry(m_line, "the extension section holds the unknown entry " + quotedExcerpt(key));
    }
}

// Each entry is taken once: by its key and the round and the cell or pair it is about.
void ExtensionReader::takeOnce(std::string_view key, int r, int which, const char* twice) {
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
    if (!cell || !cell->Decision) {
        refuseEntry(m_line, quotedExcerpt(typed) + " is not a ruling");
    }
    takeOnce(RulingKey, r, t * (MaxBoardsPerRound + 1) + b, "the ruling of a board is given twice");
    m_read.Rulings.push_back({r, {t, b, *cell->Decision, std::string(typed)}});
}

void ExtensionReader::readAdjustment(ExtensionFields& fields) {
    const int r = roundIn(fields);
    const int p = pairIn(fields);
    const std::string_view amount = fields.word();
    const auto vps = parseVPs(amount);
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
    takeOnce(WithdrawnKey, 0, p, "the withdrawal of a pair is given twice");
    m_read.Withdrawals.emplace_back(p, r);
}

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
}

} // namespace quorvane
