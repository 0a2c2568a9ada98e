#include "engine/EventFileExtension.h"

#include "engine/EventFile.h"
#include "engine/IntConv.h"
#include "engine/PairRulings.h"
#include "engine/ScoreCells.h"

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

// The fields of an entry, blank-separated, with the rest of the line after the last number kept
// whole as its text.
class Fields {
public:
    explicit Fields(std::string_view text) : m_rest(text) {}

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

namespace {

[[noreturn]] void refuseEntry(int line, std::string problem) {
    throw EventFileError(EventFileOperation::Load, "", line, std::move(problem));
}

int numberIn(Fields& fields, std::string_view what, int low, int high, int line) {
    const std::string_view word = fields.word();
    const auto value = StrToInt(word);
    if (!value) {
        refuseEntry(line, "the extension section gives \"" + std::string(word.substr(0, 24)) +
                              "\" where " + std::string(what) + " belongs");
    }
    if (*value < low || *value > high) {
        refuseEntry(line, outsideRange(what, *value, low, high));
    }
    return *value;
}

} // namespace

void ExtensionReader::entry(std::string_view text) {
    Fields fields(text);
    const std::string_view key = fields.word();
    const int line = m_line;
    const auto roundNumber = [&] {
        return numberIn(fields, "the round", 1, m_counts.NRoundsToPlay, line);
    };
    const auto pairNumber = [&] { return numberIn(fields, "the pair", 1, m_counts.NPairs, line); };
    if (key == ScaleKey) {
        const std::string_view name = fields.rest();
        const auto known = std::find_if(scaleNames.begin(), scaleNames.end(),
                                        [name](const ScaleName& s) { return s.name == name; });
        if (known == scaleNames.end() || m_scaleRead) {
            refuseEntry(line, m_scaleRead ? "the VP scale is given twice"
                                          : "the VP scale \"" + std::string(name.substr(0, 24)) +
                                                "\" is not known");
        }
        m_read.Scale = known->scale;
        m_scaleRead = true;
    } else if (key == RulingKey) {
        const int r = roundNumber();
        const int t = numberIn(fields, "the table", 1, m_counts.NTables, line);
        const int b = numberIn(fields, "the board", 1, m_counts.NBdsPerRound, line);
        const auto cell = ParseCell(fields.rest());
        if (!cell || !cell->ruling) {
            refuseEntry(line,
                        "\"" + std::string(fields.rest().substr(0, 24)) + "\" is not a ruling");
        }
        if (!m_entries.insert({RulingKey, r, t * (MaxBoardsPerRound + 1) + b}).second) {
            refuseEntry(line, "the ruling of a board is given twice");
        }
        m_read.Rulings.push_back({r, {t, b, *cell->ruling, std::string(fields.rest())}});
    } else if (key == AdjustmentKey) {
        const int r = roundNumber();
        const int p = pairNumber();
        const std::string_view amount = fields.word();
        const auto vps = parseVPs(amount);
        if (!vps || *vps == VP{} || *vps > VP(MostAdjustmentVPs) || *vps < VP(-MostAdjustmentVPs)) {
            refuseEntry(line, "the adjustment \"" + std::string(amount.substr(0, 24)) +
                                  "\" is not a number of VPs from -100 to 100 other than 0");
        }
        if (!m_entries.insert({AdjustmentKey, r, p}).second) {
            refuseEntry(line, "a pair's adjustment in a round is given twice");
        }
        m_read.Adjustments.push_back({p, {r, *vps, std::string(fields.rest())}});
    } else if (key == WithdrawnKey) {
        const int p = pairNumber();
        const int r = roundNumber();
        if (!m_entries.insert({WithdrawnKey, 0, p}).second) {
            refuseEntry(line, "the withdrawal of a pair is given twice");
        }
        m_read.Withdrawals.emplace_back(p, r);
    } else {
        refuseEntry(line, "the extension section holds the unknown entry \"" +
                              std::string(key.substr(0, 24)) + "\"");
    }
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
