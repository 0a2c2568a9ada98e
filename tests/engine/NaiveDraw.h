#pragma once

// The draw's search exactly as its rules read: TryPair recursing table by table, trying every
// candidate in draw order and remembering nothing between branches. Its work grows
// exponentially, so the equivalence test uses it only on small fields, as the oracle that the
// fast draw must agree with, and the benchmark times it with a deadline.

#include "engine/Draw.h"

#include <chrono>
#include <utility>
#include <vector>

namespace quorvane::oracle {

class NaiveDraw {
public:
    using Clock = std::chrono::steady_clock;

    explicit NaiveDraw(EventModel& model, Clock::time_point deadline = Clock::time_point::max())
        : m_model(model), m_deadline(deadline) {}

    // MakeDraw with the naive search: the same sort and shuffle, the same bye for the pair left
    // over, the same sides step. Returns false when no seating exists or the deadline passed.
    // With reasons given, fills it with the tables the search seated, each with the candidates
    // it passed over and why; a pair passed over for the seating of the pairs below names no
    // pairs left without an opponent, which this search cannot tell.
    bool makeDraw(RandomSource& random, std::vector<TableExplanation>* reasons = nullptr) {
        m_reasons = reasons;
        if (m_reasons != nullptr) {
            m_reasons->assign(static_cast<std::size_t>(m_model.NPairs / 2), {});
        }
        SortByPlace(m_model, m_model.DrawBasisRound);
        ShuffleTies(m_model, m_model.DrawBasisRound, random);
        for (int p = 1; p <= m_model.NPairs; ++p) {
            m_model.Taken[p] = false;
        }
        if (m_model.NPairs < 2 || !seatTable(m_model.SortedPairs[1], 1)) {
            return false;
        }
        if (m_model.NPairs % 2 != 0) {
            m_model.Assignments[m_model.NTables] = {m_model.SortedPairs[m_model.NPairs], 0};
        }
        for (int t = 1; t <= m_model.NTables; ++t) {
            if (random.below(1000) > 500) {
                std::swap(m_model.Assignments[t].NS, m_model.Assignments[t].EW);
            }
        }
        return true;
    }

    bool timedOut() const { return m_timedOut; }

private:
    // TryPair's loop over the candidates for first at table, in draw order, stopping at the first
    // that seats this table and every later one.
    bool seatTable(int first, int table) {
        std::vector<PassedOver> passedOver;
        for (int j = 2; j <= m_model.NPairs; ++j) {
            const int second = m_model.SortedPairs[j];
            if (tryPair(first, second, table)) {
                if (m_reasons != nullptr) {
                    (*m_reasons)[static_cast<std::size_t>(table - 1)] = {first, second, passedOver,
                                                                         false};
                }
                return true;
            }
            if (m_reasons != nullptr && second != first && !m_model.Taken[second]) {
                passedOver.push_back(reasonRefused(first, second));
            }
        }
        return false;
    }

    PassedOver reasonRefused(int first, int second) const {
        int round = 0;
        for (int q = 1; q <= m_model.CurrentRound; ++q) {
            if (m_model.PairList[first].Opponent[q] == second) {
                round = q;
            }
        }
        return {second, round > 0 ? PassReason::Met : PassReason::NoCompleteDraw, round, {}};
    }

    bool tryPair(int first, int second, int table) {
        if (first == second) {
            return false;
        }
        if (m_model.Taken[first] || m_model.Taken[second]) {
            return false;
        }
        for (int q = 1; q <= m_model.CurrentRound; ++q) {
            if (m_model.PairList[first].Opponent[q] == second) {
                return false;
            }
        }
        if (outOfTime()) {
            return false;
        }
        m_model.Taken[first] = true;
        m_model.Taken[second] = true;
        int i = 1;
        while (i < m_model.NPairs && m_model.Taken[m_model.SortedPairs[i]]) {
            ++i;
        }
        if (i < m_model.NPairs) {
            if (!seatTable(m_model.SortedPairs[i], table + 1)) {
                m_model.Taken[first] = false;
                m_model.Taken[second] = false;
                return false;
            }
        }
        m_model.Assignments[table] = {first, second};
        return true;
    }

    // Looks at the clock only now and then: the search makes millions of calls a second.
    bool outOfTime() {
        if (!m_timedOut && ++m_calls % 4096 == 0 && Clock::now() > m_deadline) {
            m_timedOut = true;
        }
        return m_timedOut;
    }

    EventModel& m_model;
    Clock::time_point m_deadline;
    bool m_timedOut = false;
    long m_calls = 0;
    std::vector<TableExplanation>* m_reasons = nullptr;
};

} // namespace quorvane::oracle
