// The fast draw against the naive depth-first search on many seeded small events: both must seat
// exactly the same tables, fail on exactly the same events and draw the same random numbers.

#include "NaiveDraw.h"

#include "engine/Draw.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace quorvane;

namespace {

// About 5 s under the sanitizers, under 1 s in an optimised build.
constexpr int Instances = 100000;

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

} // namespace
