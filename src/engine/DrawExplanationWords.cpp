#include "engine/DrawExplanationWords.h"

#include "engine/FilledText.h"
#include "engine/VPScales.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace quorvane {

std::string englishOrdinal(int position) {
    const int lastTwo = position % 100;
    const int last = position % 10;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    }
    return std::to_string(position) + suffix;
}

namespace {

// A pair's standing after the basis round as the standings show it.
struct Standing {
    int position = 0; // one more than the number of pairs of the draw placed above it
    bool shared = false;
    VP vps;
};

bool holdsRound(int round) {
    return round >= 0 && round <= MaxRounds;
}

// The standing of every pair of the order that the model holds. A place that is not a number
// (only a damaged file could hold one) comes after every other and is shared with none, as the
// draw's sort and the standings have it.
std::unordered_map<int, Standing> standingsOf(const std::vector<int>& order,
                                              const EventModel& model, int basis) {
    if (!holdsRound(basis)) {
        return {};
    }
    std::vector<double> places;
    std::vector<int> unplaced;
    for (int pair : order) {
        if (pair >= 0 && pair <= MaxPairs) {
            const double place = model.PairList[pair].Place[basis];
            if (std::isnan(place)) {
                unplaced.push_back(pair);
            } else {
                places.push_back(place);
            }
        }
    }
    std::sort(places.begin(), places.end());
    std::sort(unplaced.begin(), unplaced.end());
    std::unordered_map<int, Standing> standings;
    for (int pair : order) {
        if (pair < 0 || pair > MaxPairs) {
            continue;
        }
        const double place = model.PairList[pair].Place[basis];
        Standing standing{0, false, VPsToDate(model.PairList[pair], basis)};
        if (std::isnan(place)) {
            const auto rank = std::lower_bound(unplaced.begin(), unplaced.end(), pair);
            standing.position =
                static_cast<int>(places.size() + 1) + static_cast<int>(rank - unplaced.begin());
        } else {
            const auto [from, to] = std::equal_range(places.begin(), places.end(), place);
            standing.position = static_cast<int>(from - places.begin()) + 1;
            standing.shared = to - from > 1;
        }
        standings.emplace(pair, standing);
    }
    return standings;
}

// What the words of one draw look up: where each pair stands in the draw order and in the
// standings, and at which table it was seated.
class DrawReader {
public:
    DrawReader(const DrawExplanation& explanation, const EventModel& model, const DrawWords& words)
        : m_explanation(explanation), m_model(model), m_words(words),
          m_standings(standingsOf(explanation.order, model, explanation.basisRound)) {
        for (std::size_t i = 0; i < explanation.order.size(); ++i) {
            m_position.emplace(explanation.order[i], i);
        }
        for (std::size_t t = 0; t < explanation.tables.size(); ++t) {
            m_tableOf.emplace(explanation.tables[t].first, t);
            m_tableOf.emplace(explanation.tables[t].opponent, t);
        }
    }

    std::string basis() const {
        return random() ? m_words.atRandom
                        : fill(m_words.byStandings, {std::to_string(m_explanation.basisRound)});
    }

    std::string table(std::size_t t) const {
        const TableExplanation& table = m_explanation.tables[t];
        const std::string number = std::to_string(t + 1);
        if (table.changedByHand) {
            return fill(m_words.changedByHand, {number});
        }
        if (table.opponent == 0) {
            return fill(m_words.sitsOut, {number, standingName(table.first)});
        }
        std::string words =
            fill(m_words.table, {number, standingName(table.first), standingName(table.opponent)});
        for (const PassedOver& passed : table.passedOver) {
            words += ' ';
            words += passedOver(passed);
        }
        if (random()) {
            words += ' ';
            words += m_words.randomDraw;
        } else if (const std::vector<int> level = levelAfter(table.opponent, t); !level.empty()) {
            words += ' ';
            words += fill(m_words.stoodLevel, {namesOf(level)});
        }
        return words;
    }

private:
    bool random() const { return m_explanation.basisRound == 0; }

    std::string name(int pair) const {
        return pair >= 0 && pair <= MaxPairs ? m_model.PairList[pair].Name : std::to_string(pair);
    }

    const Standing* standing(int pair) const {
        const auto found = m_standings.find(pair);
        return random() || found == m_standings.end() ? nullptr : &found->second;
    }

    std::string place(const Standing& standing) const {
        return standing.shared ? fill(m_words.sharedPlace, {std::to_string(standing.position)})
                               : m_words.alonePlace(standing.position);
    }

    // Shown as the event's pages show VPs, with its two decimals on a 20-VP scale.
    std::string vps(VP count) const {
        return count == VP(1) ? m_words.oneVP
                              : fill(m_words.vps, {formatVPs(count, m_model.Scale)});
    }

    // A pair of the table with its place and VPs; a random draw stood on neither.
    std::string standingName(int pair) const {
        const Standing* found = standing(pair);
        return found == nullptr
                   ? name(pair)
                   : fill(m_words.pairStanding, {name(pair), place(*found), vps(found->vps)});
    }

    std::string placedName(int pair) const {
        const Standing* found = standing(pair);
        return found == nullptr ? name(pair)
                                : fill(m_words.placedPair, {place(*found), name(pair)});
    }

    // Not a number, which is level with nothing, for a pair the model does not hold.
    double placeOf(int pair) const {
        return pair >= 0 && pair <= MaxPairs && holdsRound(m_explanation.basisRound)
                   ? m_model.PairList[pair].Place[m_explanation.basisRound]
                   : std::nan("");
    }

    std::string passedOver(const PassedOver& passed) const {
        const std::string candidate = placedName(passed.pair);
        if (passed.reason == PassReason::Met) {
            return fill(m_words.met, {candidate, std::to_string(passed.round)});
        }
        if (passed.leftWithout[0] == 0) {
            return fill(m_words.noCompleteDraw, {candidate});
        }
        return fill(m_words.noCompleteDrawLeaving,
                    {candidate, namesOf({passed.leftWithout[0], passed.leftWithout[1]})});
    }

    // The opponent and the pairs level with it that the draw put after it and were still free
    // when table t was seated: only the random order among them made it this one. Empty when
    // there are none such.
    std::vector<int> levelAfter(int opponent, std::size_t t) const {
        const auto found = m_position.find(opponent);
        if (found == m_position.end()) {
            return {};
        }
        const double place = placeOf(opponent);
        const int first = m_explanation.tables[t].first;
        std::vector<int> level{opponent};
        for (std::size_t i = found->second + 1;
             i < m_explanation.order.size() && placeOf(m_explanation.order[i]) == place; ++i) {
            const int pair = m_explanation.order[i];
            const auto seatedAt = m_tableOf.find(pair);
            if (pair != first && (seatedAt == m_tableOf.end() || seatedAt->second >= t)) {
                level.push_back(pair);
            }
        }
        return level.size() > 1 ? level : std::vector<int>{};
    }

    std::string namesOf(const std::vector<int>& pairs) const {
        std::string names;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (i > 0) {
                names += i + 1 == pairs.size() ? m_words.listAnd : m_words.listComma;
            }
            names += name(pairs[i]);
        }
        return names;
    }

    const DrawExplanation& m_explanation;
    const EventModel& m_model;
    const DrawWords& m_words;
    std::unordered_map<int, Standing> m_standings;
    std::unordered_map<int, std::size_t> m_position; // in the draw order
    std::unordered_map<int, std::size_t> m_tableOf;  // index in tables of the pair's table
};

} // namespace

std::vector<std::string> drawReasonsInWords(const DrawExplanation& explanation,
                                            const EventModel& model, const DrawWords& words) {
    const DrawReader reader(explanation, model, words);
    std::vector<std::string> lines{reader.basis()};
    for (std::size_t t = 0; t < explanation.tables.size(); ++t) {
        lines.push_back(reader.table(t));
    }
    return lines;
}

} // namespace quorvane
