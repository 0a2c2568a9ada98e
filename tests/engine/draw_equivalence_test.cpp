// The fast draw against the naive depth-first search on many seeded small events: both must seat
// exactly the same tables, fail on exactly the same events and draw the same random numbers.

#include "NaiveDraw.h"

#include "engine/Draw.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

using namespace quorvane;

namespace {

// About 3 s under the sanitizers, well under 1 s in an optimised build.
constexpr int Instances = 60000;

// Counts the numbers drawn, so that both draws can be seen to use the generator alike.
class CountingRandom final : public RandomSource {
public:
    explicit CountingRandom(std::uint64_t seed) : m_random(seed) {}
    int below(int n) override {
        ++drawn;
        return m_random.below(n);
    }
    int drawn = 0;

private:
    Random m_random;
};

bool recorded(const EventModel& model, int a, int b, int rounds) {
    for (int q = 1; q <= rounds; ++q) {
        if (model.PairList[a].Opponent[q] == b) {
            return true;
        }
    }
    return false;
}

// One round of meetings: the pairs in random order, each unpaired one meeting the first unpaired
// pair after it that it has not met, or failing that the first unpaired pair after it.
void playRound(EventModel& model, int q, Random& random) {
    const int n = model.NPairs;
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int j = random.below(i + 1);
        order[static_cast<std::size_t>(i)] = order[static_cast<std::size_t>(j)];
        order[static_cast<std::size_t>(j)] = i + 1;
    }
    std::vector<bool> paired(static_cast<std::size_t>(n) + 1);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int a = order[i];
        if (paired[static_cast<std::size_t>(a)]) {
            continue;
        }
        int partner = 0; // the phantom, for the pair left over in an odd field
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            const int b = order[j];
            if (paired[static_cast<std::size_t>(b)]) {
                continue;
            }
            if (partner == 0) {
                partner = b;
            }
            if (!recorded(model, a, b, q - 1)) {
                partner = b;
                break;
            }
        }
        paired[static_cast<std::size_t>(a)] = true;
        paired[static_cast<std::size_t>(partner)] = true;
        model.PairList[a].Opponent[q] = partner;
        model.PairList[partner].Opponent[q] = a;
    }
}

// 4 to 16 pairs with 1 to 12 rounds of meetings, some records edited on one side only, a current
// round that may leave the last recorded rounds out, and standings with runs of level pairs of
// every length.
void makeEvent(EventModel& model, std::uint64_t seed) {
    Random random(seed);
    const int n = 4 + random.below(13);
    const int history = 1 + random.below(12);
    model.NPairs = n;
    model.NTables = n / 2 + n % 2;
    model.OddPairs = n % 2 != 0;
    model.CurrentRound = std::max(1, history - random.below(3));
    model.DrawBasisRound = random.below(history + 1);
    for (int p = 0; p <= n; ++p) {
        InitPair(model.PairList[p], p);
    }
    for (int q = 1; q <= history; ++q) {
        playRound(model, q, random);
    }
    for (int edits = random.below(4); edits > 0; --edits) {
        const int p = 1 + random.below(n);
        model.PairList[p].Opponent[1 + random.below(history)] = random.below(n + 1);
    }
    if (model.DrawBasisRound > 0) {
        const int levels = 1 + random.below(n);
        for (int p = 1; p <= n; ++p) {
            model.PairList[p].Place[model.DrawBasisRound] = 0.5 * random.below(levels);
        }
    }
}

struct Outcome {
    bool drawn = false;
    std::vector<std::pair<int, int>> tables; // all of Assignments, to see that nothing else moved
    std::vector<int> sorted;
    std::vector<bool> taken;
    int randomNumbers = 0;

    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const EventModel& model, bool drawn, int randomNumbers) {
    Outcome outcome{drawn, {}, {}, {}, randomNumbers};
    for (int t = 1; t <= MaxTables; ++t) {
        outcome.tables.emplace_back(model.Assignments[t].NS, model.Assignments[t].EW);
    }
    for (int i = 1; i <= model.NPairs; ++i) {
        outcome.sorted.push_back(model.SortedPairs[i]);
        outcome.taken.push_back(model.Taken[i]);
    }
    return outcome;
}

TEST(DrawEquivalenceTest, SeatsExactlyWhatTheDepthFirstSearchSeats) {
    auto model = std::make_unique<EventModel>();
    int drawn = 0;
    int odd = 0;
    for (int instance = 0; instance < Instances; ++instance) {
        const auto seed = static_cast<std::uint64_t>(instance);
        makeEvent(*model, seed);
        // Whatever the previous event left in Assignments stays there for both draws: a failed
        // draw must not touch it, and the bye table must not keep it.
        const auto before = model->Assignments;

        CountingRandom naiveRandom(seed + 1);
        oracle::NaiveDraw naive(*model);
        const bool naiveDrawn = naive.makeDraw(naiveRandom);
        const Outcome expected = outcomeOf(*model, naiveDrawn, naiveRandom.drawn);

        model->Assignments = before;
        CountingRandom fastRandom(seed + 1);
        int messages = 0;
        const bool fastDrawn = MakeDraw(*model, fastRandom, [&](const std::string& text) {
            EXPECT_EQ(text, NoDrawMessage);
            ++messages;
        });
        ASSERT_EQ(outcomeOf(*model, fastDrawn, fastRandom.drawn), expected)
            << "seed " << seed << ", " << model->NPairs << " pairs, round " << model->CurrentRound;
        ASSERT_EQ(messages, fastDrawn ? 0 : 1) << "seed " << seed;
        drawn += fastDrawn ? 1 : 0;
        odd += model->NPairs % 2;
    }
    // The property means little unless both outcomes and both parities came up often.
    EXPECT_GT(drawn, Instances / 5);
    EXPECT_LT(drawn, Instances * 4 / 5);
    EXPECT_GT(odd, Instances / 3);
}

// Whether the pairs at the positions in `positions` (a bit per position of SortedPairs, from bit
// 0 for position 1) can all be seated among themselves, the higher placed pair's record deciding
// each table as in the draw.
class SeatableCheck {
public:
    explicit SeatableCheck(const EventModel& model) : m_model(model) {}

    bool seatable(std::uint32_t positions) {
        if (positions == 0) {
            return true;
        }
        if (const auto known = m_known.find(positions); known != m_known.end()) {
            return known->second;
        }
        const int u = std::countr_zero(positions);
        const std::uint32_t rest = positions & ~(std::uint32_t{1} << u);
        bool result = false;
        for (std::uint32_t others = rest; others != 0 && !result; others &= others - 1) {
            const int v = std::countr_zero(others);
            result = !recorded(m_model, pairAt(u), pairAt(v), m_model.CurrentRound) &&
                     seatable(rest & ~(std::uint32_t{1} << v));
        }
        m_known.emplace(positions, result);
        return result;
    }

    int pairAt(int bit) const { return m_model.SortedPairs[bit + 1]; }

    std::uint32_t bitOf(int pair) const {
        for (int position = 1; position <= m_model.NPairs; ++position) {
            if (m_model.SortedPairs[position] == pair) {
                return std::uint32_t{1} << (position - 1);
            }
        }
        return 0;
    }

private:
    const EventModel& m_model;
    std::unordered_map<std::uint32_t, bool> m_known;
};

// A candidate passed over for the pairs below names two pairs that the rest would leave without
// an opponent: both still free below the table, and every other free pair seatable without them.
void expectLeftWithoutIsTrue(const EventModel& model, const std::vector<TableExplanation>& tables,
                             std::uint64_t seed) {
    SeatableCheck check(model);
    // A complete seating of an odd field never seats the last pair of the draw order.
    const int seatable = model.NPairs - model.NPairs % 2;
    std::uint32_t free = (std::uint32_t{1} << seatable) - 1;
    for (const TableExplanation& table : tables) {
        for (const PassedOver& passed : table.passedOver) {
            if (passed.reason != PassReason::NoCompleteDraw) {
                continue;
            }
            ASSERT_NE(passed.leftWithout[0], 0) << "seed " << seed;
            std::uint32_t rest = free & ~check.bitOf(table.first) & ~check.bitOf(passed.pair);
            for (int pair : passed.leftWithout) {
                ASSERT_NE(rest & check.bitOf(pair), 0U) << "seed " << seed << ", pair " << pair;
                rest &= ~check.bitOf(pair);
            }
            EXPECT_TRUE(check.seatable(rest)) << "seed " << seed << ", pair " << passed.pair;
            EXPECT_LT(check.bitOf(passed.leftWithout[0]), check.bitOf(passed.leftWithout[1]))
                << "seed " << seed << ": not in draw order";
        }
        free &= ~check.bitOf(table.first) & ~check.bitOf(table.opponent);
    }
}

// The same events drawn with an explanation: the draw is unchanged, and each table names exactly
// the candidates that the depth-first search tried before its opponent, in its order, with its
// reason for each.
TEST(DrawEquivalenceTest, ExplainsExactlyWhatTheDepthFirstSearchPassedOver) {
    auto model = std::make_unique<EventModel>();
    int backOffs = 0;
    for (int instance = 0; instance < Instances; ++instance) {
        const auto seed = static_cast<std::uint64_t>(instance);
        makeEvent(*model, seed);
        const auto before = model->Assignments;

        CountingRandom naiveRandom(seed + 1);
        oracle::NaiveDraw naive(*model);
        std::vector<TableExplanation> naiveTables;
        const bool naiveDrawn = naive.makeDraw(naiveRandom, &naiveTables);
        const Outcome expected = outcomeOf(*model, naiveDrawn, naiveRandom.drawn);

        model->Assignments = before;
        CountingRandom fastRandom(seed + 1);
        DrawExplanation explanation;
        const bool fastDrawn = MakeDraw(
            *model, fastRandom, [](const std::string&) {}, &explanation);
        ASSERT_EQ(outcomeOf(*model, fastDrawn, fastRandom.drawn), expected) << "seed " << seed;
        if (!fastDrawn) {
            EXPECT_EQ(explanation, DrawExplanation{}) << "seed " << seed;
            continue;
        }
        std::vector<TableExplanation> searched = explanation.tables;
        if (model->NPairs % 2 != 0) {
            const TableExplanation bye{model->SortedPairs[model->NPairs], 0, {}, false};
            ASSERT_EQ(searched.back(), bye) << "seed " << seed;
            searched.pop_back();
        }
        for (TableExplanation& table : searched) {
            for (PassedOver& passed : table.passedOver) {
                backOffs += passed.reason == PassReason::NoCompleteDraw ? 1 : 0;
                passed.leftWithout = {}; // checked on its own below
            }
        }
        ASSERT_EQ(searched, naiveTables) << "seed " << seed;
        expectLeftWithoutIsTrue(*model, explanation.tables, seed);
        ASSERT_EQ(explanation.round, model->CurrentRound);
        ASSERT_EQ(explanation.basisRound, model->DrawBasisRound);
    }
    // Only a field where some table had to back off tells the two reasons apart.
    EXPECT_GT(backOffs, Instances / 20);
}

} // namespace
