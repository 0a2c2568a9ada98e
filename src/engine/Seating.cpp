#include "engine/Seating.h"

#include "engine/Matching.h"

#include <algorithm>
#include <utility>

namespace quorvane {

SeatingRules::SeatingRules(const EventModel& model)
    : m_model(model), m_recorded(static_cast<std::size_t>(model.NPairs + 1) *
                                 static_cast<std::size_t>(model.NPairs + 1)) {
    const int stride = model.NPairs + 1;
    std::vector<int> refusals(static_cast<std::size_t>(stride));
    for (int first = 1; first <= model.NPairs; ++first) {
        for (int q = 1; q <= model.CurrentRound; ++q) {
            const int opponent = model.PairList[first].Opponent[q];
            // Anything else in a record (the phantom, a number typed out of range) can never
            // be the second pair of a table.
            if (opponent < 1 || opponent > model.NPairs || opponent == first) {
                continue;
            }
            char& recorded = m_recorded[static_cast<std::size_t>(first * stride + opponent)];
            const bool linked =
                recorded || m_recorded[static_cast<std::size_t>(opponent * stride + first)];
            recorded = static_cast<char>(q);
            if (!linked) {
                m_mostRefusals =
                    std::max({m_mostRefusals, ++refusals[static_cast<std::size_t>(first)],
                              ++refusals[static_cast<std::size_t>(opponent)]});
            }
        }
    }
}

bool SeatingRules::allows(int first, int second) const {
    const int stride = m_model.NPairs + 1;
    return first != second && !m_model.Taken[first] && !m_model.Taken[second] &&
           !m_recorded[static_cast<std::size_t>(first * stride + second)];
}

int SeatingRules::metIn(int first, int second) const {
    return m_recorded[static_cast<std::size_t>(first * (m_model.NPairs + 1) + second)];
}

namespace {

// The matching's vertex v is position v + 1 of SortedPairs. With an odd field the last position
// stays out: a complete seating never seats it.
int seatablePositions(int field) {
    return field - field % 2;
}

int pairAt(const EventModel& model, int vertex) {
    return model.SortedPairs[vertex + 1];
}

void seat(EventModel& model, int first, int second, std::vector<TableAssignment>& tables) {
    model.Taken[first] = true;
    model.Taken[second] = true;
    tables.push_back({first, second});
}

// The table of the pair at position u against the pair at v in the first phase, which takes the
// first pair the rules allow: every pair still free between the two was refused as met.
TableExplanation firstAllowedChoice(const EventModel& model, const SeatingRules& rules, int u,
                                    int v) {
    const int first = pairAt(model, u);
    TableExplanation table{first, pairAt(model, v), {}, false};
    for (int w = u + 1; w < v; ++w) {
        const int pair = pairAt(model, w);
        if (!model.Taken[pair]) {
            table.passedOver.push_back({pair, PassReason::Met, rules.metIn(first, pair), {}});
        }
    }
    return table;
}

// While at least 2k + 2 pairs would be left after a table, where k is the most pairs that the
// rules refuse any one pair, each of them may meet at least half of the others, and such a
// field always holds a Hamiltonian cycle (Dirac), so its pairs can all be seated. Every table
// until then takes its first candidate, as the depth-first search would. Returns the positions
// left unseated, in draw order.
std::vector<int> seatWhileSurelySeatable(EventModel& model, const SeatingRules& rules,
                                         int positions, std::vector<TableAssignment>& tables,
                                         std::vector<TableExplanation>* reasons) {
    const int sure = 2 * rules.mostRefusals() + 2;
    int left = positions;
    for (int u = 0; left - 2 >= sure; ++u) {
        const int first = pairAt(model, u);
        if (model.Taken[first]) {
            continue;
        }
        int v = u + 1;
        while (v < positions && !rules.allows(first, pairAt(model, v))) {
            ++v;
        }
        if (v >= positions) {
            throw DrawInternalError("a pair of a surely seatable field found no partner");
        }
        if (reasons != nullptr) {
            reasons->push_back(firstAllowedChoice(model, rules, u, v));
        }
        seat(model, first, pairAt(model, v), tables);
        left -= 2;
    }
    std::vector<int> unseated;
    unseated.reserve(static_cast<std::size_t>(left));
    for (int position = 0; position < positions; ++position) {
        if (!model.Taken[pairAt(model, position)]) {
            unseated.push_back(position);
        }
    }
    return unseated;
}

class TailSeater {
public:
    TailSeater(EventModel& model, const SeatingRules& rules, std::vector<int> unseated,
               std::vector<TableExplanation>* reasons)
        : m_model(model), m_rules(rules), m_positions(std::move(unseated)),
          m_matching(static_cast<int>(m_positions.size())), m_reasons(reasons) {
        m_candidates.reserve(m_positions.size());
        // The rules are asked with the pair placed higher first, as the depth-first search
        // asks them.
        for (int a = 0; a < vertexCount(); ++a) {
            for (int b = a + 1; b < vertexCount(); ++b) {
                if (m_rules.allows(pairOf(a), pairOf(b))) {
                    m_matching.addEdge(a, b);
                }
            }
        }
    }

    // Seats every pair of the tail table by table, or returns false, seating none, when they
    // cannot all be seated.
    bool seatAll(std::vector<TableAssignment>& tables) {
        if (!m_matching.matchAll()) {
            return false;
        }
        for (int u = 0; u < vertexCount(); ++u) {
            if (!m_model.Taken[pairOf(u)]) {
                seat(m_model, pairOf(u), pairOf(partnerOf(u)), tables);
            }
        }
        return true;
    }

private:
    int vertexCount() const { return static_cast<int>(m_positions.size()); }
    int pairOf(int vertex) const {
        return pairAt(m_model, m_positions[static_cast<std::size_t>(vertex)]);
    }

    // The pairs still unseated hold a perfect matching, so u's mate is one candidate and some
    // candidate always leaves the rest seatable; most often it is the first, and the mate
    // already, which needs no search.
    int partnerOf(int u) {
        const int mate = m_matching.mate(u);
        m_matching.remove(u);
        m_candidates.clear();
        for (int v = u + 1; v < vertexCount(); ++v) {
            if (m_rules.allows(pairOf(u), pairOf(v))) {
                m_candidates.push_back(v);
                if (v == mate && m_candidates.size() == 1) {
                    break;
                }
            }
        }
        if (mate == Matching::None) {
            throw DrawInternalError("the matching of the pairs left had lost a pair's mate");
        }
        const int partner = m_matching.firstEven(mate, m_candidates);
        if (partner == Matching::None) {
            throw DrawInternalError("no candidate left the pairs after it seatable");
        }
        if (m_reasons != nullptr) {
            m_reasons->push_back(choiceOf(u, partner, mate));
        }
        m_matching.exposeFound(partner);
        m_matching.remove(partner);
        return partner;
    }

    // Read before the matching is rematched round the partner: a candidate the rules allowed
    // but the search found no seating with would take its own mate from the matching, which
    // then leaves that mate and u's old mate without an opponent, and no alternating path
    // can join the two.
    TableExplanation choiceOf(int u, int partner, int mate) const {
        const int first = pairOf(u);
        TableExplanation table{first, pairOf(partner), {}, false};
        for (int v = u + 1; v < partner; ++v) {
            const int pair = pairOf(v);
            if (m_model.Taken[pair]) {
                continue;
            }
            if (!m_rules.allows(first, pair)) {
                table.passedOver.push_back({pair, PassReason::Met, m_rules.metIn(first, pair), {}});
                continue;
            }
            const int mateOfPair = m_matching.mate(v);
            const auto [higher, lower] = std::minmax(mate, mateOfPair);
            table.passedOver.push_back(
                {pair, PassReason::NoCompleteDraw, 0, {pairOf(higher), pairOf(lower)}});
        }
        return table;
    }

    EventModel& m_model;
    const SeatingRules& m_rules;
    std::vector<int> m_positions; // of the matching's vertices, in draw order
    Matching m_matching;
    std::vector<int> m_candidates;
    std::vector<TableExplanation>* m_reasons;
};

} // namespace

std::optional<std::vector<TableAssignment>>
firstCompleteSeating(EventModel& model, int field, std::vector<TableExplanation>* reasons) {
    const int positions = seatablePositions(std::clamp(field, 0, model.NPairs));
    if (positions == 0) {
        return std::nullopt; // fewer than two pairs: not even a first table
    }
    const SeatingRules rules(model);
    std::vector<TableAssignment> tables;
    tables.reserve(static_cast<std::size_t>(positions / 2));
    TailSeater tail(model, rules, seatWhileSurelySeatable(model, rules, positions, tables, reasons),
                    reasons);
    if (!tail.seatAll(tables)) {
        // Only a field that was not surely seatable from the start can fail, and then no table
        // was seated before the tail.
        if (!tables.empty()) {
            throw DrawInternalError("a surely seatable field could not be seated");
        }
        return std::nullopt;
    }
    return tables;
}

} // namespace quorvane
