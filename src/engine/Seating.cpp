#include "engine/Seating.h"

#include "engine/Matching.h"

#include <cassert>

namespace quorvane {

SeatingRules::SeatingRules(const EventModel& model)
    : m_model(model), m_recorded(static_cast<std::size_t>(model.NPairs + 1) *
                                 static_cast<std::size_t>(model.NPairs + 1)) {
    const int stride = model.NPairs + 1;
    for (int first = 1; first <= model.NPairs; ++first) {
        for (int q = 1; q <= model.CurrentRound; ++q) {
            const int opponent = model.PairList[first].Opponent[q];
            // Anything else in a record (the phantom, a number typed out of range) can never
            // be the second pair of a table.
            if (opponent >= 1 && opponent <= model.NPairs) {
                m_recorded[static_cast<std::size_t>(first * stride + opponent)] = 1;
            }
        }
    }
}

bool SeatingRules::allows(int first, int second) const {
    const int stride = m_model.NPairs + 1;
    return first != second && !m_model.Taken[first] && !m_model.Taken[second] &&
           !m_recorded[static_cast<std::size_t>(first * stride + second)];
}

namespace {

// The matching's vertex v is position v + 1 of SortedPairs. With an odd number of pairs the last
// position stays out of the graph: a complete seating never seats it.
int seatablePositions(const EventModel& model) {
    return model.NPairs - model.NPairs % 2;
}

int pairAt(const EventModel& model, int vertex) {
    return model.SortedPairs[vertex + 1];
}

// The rules are asked with the pair placed higher first, as the depth-first search asks them.
Matching allowedMeetings(const EventModel& model, const SeatingRules& rules, int positions) {
    Matching graph(positions);
    for (int a = 0; a < positions; ++a) {
        for (int b = a + 1; b < positions; ++b) {
            if (rules.allows(pairAt(model, a), pairAt(model, b))) {
                graph.addEdge(a, b);
            }
        }
    }
    return graph;
}

} // namespace

std::optional<std::vector<TableAssignment>> FirstCompleteSeating(EventModel& model) {
    const int positions = seatablePositions(model);
    if (positions == 0) {
        return std::nullopt; // fewer than two pairs: not even a first table
    }
    const SeatingRules rules(model);
    Matching matching = allowedMeetings(model, rules, positions);
    if (!matching.matchAll()) {
        return std::nullopt;
    }
    std::vector<TableAssignment> tables;
    tables.reserve(static_cast<std::size_t>(positions / 2));
    std::vector<int> candidates;
    candidates.reserve(static_cast<std::size_t>(positions));
    for (int u = 0; u < positions; ++u) {
        const int first = pairAt(model, u);
        if (model.Taken[first]) {
            continue;
        }
        candidates.clear();
        for (int v = u + 1; v < positions; ++v) {
            if (rules.allows(first, pairAt(model, v))) {
                candidates.push_back(v);
            }
        }
        // The pairs still unseated hold a perfect matching, so u's mate is one candidate and
        // some candidate always leaves the rest seatable.
        const int root = matching.mate(u);
        matching.remove(u);
        const int partner = matching.exposeFirstEven(root, candidates);
        assert(partner != Matching::None);
        matching.remove(partner);
        const int second = pairAt(model, partner);
        model.Taken[first] = true;
        model.Taken[second] = true;
        tables.push_back({first, second});
    }
    return tables;
}

} // namespace quorvane
