#include "engine/DrawExplanationWords.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>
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

// The text with each %1..%9 replaced by the value of that number; any other % stays as it is.
std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool marker = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
                            text[i + 1] <= '9' &&
                            static_cast<std::size_t>(text[i + 1] - '1') < values.size();
        if (marker) {
            filled += *(values.begin() + (text[i + 1] - '1'));
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

// What the words of one draw look up: where each pair stands in the draw order, at which table it
// was seated, and how many pairs share each place.
class DrawReader {
public:
    DrawReader(const DrawExplanation& explanation, const EventModel& model, const DrawWords& words)
        : m_explanation(explanation), m_model(model), m_words(words) {
        for (std::size_t i = 0; i < explanation.order.size(); ++i) {
            m_position.emplace(explanation.order[i].pair, i);
            ++m_sharing[explanation.order[i].place];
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
            return fill(m_words.sitsOut, {number, standing(table.first)});
        }
        std::string words =
            fill(m_words.table, {number, standing(table.first), standing(table.opponent)});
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

    const DrawnPair* drawn(int pair) const {
        const auto found = m_position.find(pair);
        return found == m_position.end() ? nullptr : &m_explanation.order[found->second];
    }

    std::string place(const DrawnPair& drawn) const {
        return m_sharing.at(drawn.place) > 1
                   ? fill(m_words.sharedPlace, {std::to_string(drawn.place)})
                   : m_words.alonePlace(drawn.place);
    }

    std::string vps(int count) const {
        return count == 1 ? m_words.oneVP : fill(m_words.vps, {std::to_string(count)});
    }

    // A pair of the table with its place and VPs; a random draw stood on neither.
    std::string standing(int pair) const {
        const DrawnPair* found = drawn(pair);
        if (random() || found == nullptr) {
            return name(pair);
        }
        return fill(m_words.pairStanding, {name(pair), place(*found), vps(found->vps)});
    }

    std::string placedName(int pair) const {
        const DrawnPair* found = drawn(pair);
        if (random() || found == nullptr) {
            return name(pair);
        }
        return fill(m_words.placedPair, {place(*found), name(pair)});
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
        const int place = m_explanation.order[found->second].place;
        const int first = m_explanation.tables[t].first;
        std::vector<int> level{opponent};
        for (std::size_t i = found->second + 1;
             i < m_explanation.order.size() && m_explanation.order[i].place == place; ++i) {
            const int pair = m_explanation.order[i].pair;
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
    std::unordered_map<int, std::size_t> m_position; // in the draw order
    std::unordered_map<int, int> m_sharing;          // pairs on each place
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
