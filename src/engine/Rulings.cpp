/*
 * Reads a cell's text as a score or a ruling, and keeps a round's rulings in a vector sorted by
 * table and then board. ParseCell tries a plain number first, then NP, then a single average, and
 * last two sides parted by a slash. Looking up, setting and clearing a ruling share one binary
 * search, so the vector must stay in order with one entry for a cell.
 */
#include "engine/Rulings.h"

#include "engine/IntConv.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace quorvane {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Only text is raised to capitals, so code must be given in them. The lengths must match too: "A"
// is not taken for "A+".
bool sameLetters(std::string_view text, std::string_view code) {
    return std::equal(text.begin(), text.end(), code.begin(), code.end(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == b;
    });
}

// The IMPs an A+, A or A- gives the side it is typed for.
std::optional<int> averageCode(std::string_view text) {
    if (sameLetters(text, "A+")) {
        return AveragePlusIMPs;
    }
    if (sameLetters(text, "A")) {
        return 0;
    }
    if (sameLetters(text, "A-")) {
        return -AveragePlusIMPs;
    }
    return std::nullopt;
}

bool withinRuledIMPs(int imps) {
    return imps >= -MostRuledIMPs && imps <= MostRuledIMPs;
}

// One side of a split: a code, or a number whose reading (figure or score) the other side
// decides.
struct SplitSide {
    // splitSide fills exactly one of the two, so splitRuling may read number wherever code is
    // empty.
    std::optional<int> code;
    std::optional<int> number;
};

std::optional<SplitSide> splitSide(std::string_view text) {
    text = trimmed(text);
    if (const auto imps = averageCode(text)) {
        return SplitSide{imps, std::nullopt};
    }
    if (const auto number = StrToInt(text)) {
        return SplitSide{std::nullopt, number};
    }
    return std::nullopt;
}

std::optional<Ruling> splitRuling(const SplitSide& ns, const SplitSide& ew) {
    // A code counts as a figure, and one number out of range makes both sides scores: "10/-5" is
    // IMPs, "10/50" two scores.
    const bool figures =
        (ns.code || withinRuledIMPs(*ns.number)) && (ew.code || withinRuledIMPs(*ew.number));
    if (figures) {
        // The argument of value_or is worked out even when the code is there; number is then
        // empty, hence the inner 0.
        return Ruling{RulingKind::Artificial, ns.code.value_or(ns.number.value_or(0)),
                      ew.code.value_or(ew.number.value_or(0))};
    }
    // Two scores; a code beside a score is no ruling the laws know.
    if (ns.code || ew.code) {
        return std::nullopt;
    }
    return Ruling{RulingKind::SplitScore, *ns.number, *ew.number};
}

std::optional<CellEntry> rulingEntry(std::optional<Ruling> ruling) {
    if (!ruling) {
        return std::nullopt;
    }
    return CellEntry{std::nullopt, ruling};
}

auto cellKey(const BoardRuling& ruling) {
    return std::tie(ruling.Table, ruling.Board);
}

// Where the ruling of table t, board b stands or would stand.
template <typename Rulings> auto rulingPlace(Rulings& rulings, int t, int b) {
    return std::lower_bound(rulings.begin(), rulings.end(), std::make_tuple(t, b),
                            [](const BoardRuling& r, const auto& key) { return cellKey(r) < key; });
}

// The search may give the end or the next cell in order, so the end is ruled out before the cell
// is compared.
template <typename Iterator> bool isCell(const RoundRulings& rulings, Iterator it, int t, int b) {
    return it != rulings.end() && it->Table == t && it->Board == b;
}

} // namespace

std::optional<CellEntry> ParseCell(std::string_view text) {
    text = trimmed(text);
    // A number alone is a score however small: "3" is a score of 3, while "3/-3" rules IMPs.
    if (const auto score = StrToInt(text)) {
        return CellEntry{score, std::nullopt};
    }
    if (sameLetters(text, "NP")) {
        return rulingEntry(Ruling{RulingKind::NotPlayed, 0, 0});
    }
    if (const auto imps = averageCode(text)) {
        return rulingEntry(Ruling{RulingKind::Artificial, *imps, -*imps});
    }
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto ns = splitSide(text.substr(0, slash));
    const auto ew = splitSide(text.substr(slash + 1));
    if (!ns || !ew) {
        return std::nullopt;
    }
    return rulingEntry(splitRuling(*ns, *ew));
}

// The pointer leads into the vector, so a later SetRuling or ClearRuling can leave it invalid.
const BoardRuling* RulingAt(const RoundRulings& rulings, int t, int b) {
    const auto it = rulingPlace(rulings, t, b);
    return isCell(rulings, it, t, b) ? &*it : nullptr;
}

void SetRuling(RoundRulings& rulings, int t, int b, const Ruling& ruling, std::string typed) {
    const auto it = rulingPlace(rulings, t, b);
    BoardRuling entry{t, b, ruling, std::move(typed)};
    if (isCell(rulings, it, t, b)) {
        *it = std::move(entry);
    } else {
        rulings.insert(it, std::move(entry));
    }
}

void ClearRuling(RoundRulings& rulings, int t, int b) {
    const auto it = rulingPlace(rulings, t, b);
    if (isCell(rulings, it, t, b)) {
        rulings.erase(it);
    }
}

} // namespace quorvane
