#include "engine/Matching.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace quorvane;

namespace {

using Edges = std::vector<std::pair<int, int>>;

Matching graphOf(int n, const Edges& edges) {
    Matching graph(n);
    for (const auto& [a, b] : edges) {
        graph.addEdge(a, b);
    }
    return graph;
}

// A blossom the search must see through: 0 is joined to 1 and 2, the matched edges 1-3 and 2-4
// close the odd cycle 0-1-3-4-2 over the edge 3-4, and 6 hangs off 1 through the matched edge
// 5-6. 7 hangs off 0, which makes the perfect matching unique: 0-7, 1-3, 2-4, 5-6.
const Edges blossomWithTail{{0, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 4}, {1, 5}, {5, 6}, {0, 7}};

TEST(MatchingTest, FindsTheOnlyPerfectMatching) {
    Matching graph = graphOf(8, blossomWithTail);
    ASSERT_TRUE(graph.matchAll());
    const std::vector<int> mates{7, 3, 4, 1, 2, 6, 5, 0};
    for (int v = 0; v < 8; ++v) {
        EXPECT_EQ(graph.mate(v), mates[static_cast<std::size_t>(v)]) << "vertex " << v;
    }
}

struct ExposeCase {
    std::vector<int> candidates;
    int exposed;
};

void PrintTo(const ExposeCase& c, std::ostream* os) {
    *os << c.candidates.size() << " candidates, exposing " << c.exposed;
}

class MatchingExposeTest : public testing::TestWithParam<ExposeCase> {};

// With 7 gone, 0 is the exposed root. Worked by hand, every vertex but 5 can be the one left
// out (without 5, vertex 6 is alone); 6 and 1 are at an even distance only through the blossom,
// since the tree alone reaches 1 at an odd one.
TEST_P(MatchingExposeTest, ExposesTheFirstCandidateWhoseRemovalLeavesAPerfectMatching) {
    const auto& c = GetParam();
    Matching graph = graphOf(8, blossomWithTail);
    ASSERT_TRUE(graph.matchAll());
    graph.remove(7);
    const int exposed = graph.exposeFirstEven(0, c.candidates);
    ASSERT_EQ(exposed, c.exposed);
    if (exposed == Matching::None) {
        return;
    }
    for (int v = 0; v < 7; ++v) {
        const int mate = graph.mate(v);
        if (v == exposed) {
            EXPECT_EQ(mate, Matching::None);
        } else {
            ASSERT_NE(mate, Matching::None) << "vertex " << v;
            EXPECT_EQ(graph.mate(mate), v);
            EXPECT_TRUE(graph.adjacent(v, mate));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BlossomWithTail, MatchingExposeTest,
                         testing::Values(ExposeCase{{0, 1}, 0}, ExposeCase{{6}, 6},
                                         ExposeCase{{5, 6}, 6}, ExposeCase{{5, 3}, 3},
                                         ExposeCase{{2, 1}, 2}, ExposeCase{{5}, Matching::None},
                                         ExposeCase{{5, 1, 6}, 1}, ExposeCase{{}, Matching::None}));

// Whether the vertices of mask hold a perfect matching, by trying every partner of the lowest.
class BruteForce {
public:
    BruteForce(int n, const std::vector<std::vector<bool>>& adjacent)
        : m_n(n), m_adjacent(adjacent), m_memo(std::size_t{1} << n, -1) {}

    bool perfect(unsigned mask) {
        if (mask == 0) {
            return true;
        }
        signed char& known = m_memo[mask];
        if (known < 0) {
            known = 0;
            const int low = __builtin_ctz(mask);
            for (int w = low + 1; w < m_n && !known; ++w) {
                if ((mask >> w & 1U) &&
                    m_adjacent[static_cast<std::size_t>(low)][static_cast<std::size_t>(w)]) {
                    known = perfect(mask & ~(1U << low) & ~(1U << w)) ? 1 : 0;
                }
            }
        }
        return known == 1;
    }

private:
    int m_n;
    const std::vector<std::vector<bool>>& m_adjacent;
    std::vector<signed char> m_memo;
};

// Random graphs of every density, seated the way the draw seats them: remove the lowest vertex,
// expose the first candidate (in a random order) that leaves the rest perfectly matchable, remove
// it, and again, each answer checked against brute force.
TEST(MatchingTest, AgreesWithBruteForceWhileVerticesLeave) {
    Random random(77);
    int perfectGraphs = 0;
    int candidatesRefused = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const int n = 1 + random.below(12);
        const int density = 1 + random.below(9);
        std::vector<std::vector<bool>> adjacent(static_cast<std::size_t>(n),
                                                std::vector<bool>(static_cast<std::size_t>(n)));
        Matching graph(n);
        for (int a = 0; a < n; ++a) {
            for (int b = a + 1; b < n; ++b) {
                if (random.below(10) < density) {
                    adjacent[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = true;
                    adjacent[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = true;
                    graph.addEdge(a, b);
                }
            }
        }
        BruteForce brute(n, adjacent);
        unsigned alive = (1U << n) - 1;
        ASSERT_EQ(graph.matchAll(), brute.perfect(alive)) << "trial " << trial;
        if (!brute.perfect(alive)) {
            continue;
        }
        ++perfectGraphs;
        while (alive != 0) {
            const int u = __builtin_ctz(alive);
            alive &= ~(1U << u);
            std::vector<int> candidates;
            for (int v = 0; v < n; ++v) {
                if (alive >> v & 1U) {
                    candidates.push_back(v);
                }
            }
            for (std::size_t i = candidates.size(); i > 1; --i) {
                std::swap(candidates[i - 1],
                          candidates[static_cast<std::size_t>(random.below(static_cast<int>(i)))]);
            }
            int expected = Matching::None;
            for (int v : candidates) {
                if (brute.perfect(alive & ~(1U << v))) {
                    expected = v;
                    break;
                }
                ++candidatesRefused;
            }
            const int root = graph.mate(u);
            graph.remove(u);
            ASSERT_EQ(graph.exposeFirstEven(root, candidates), expected) << "trial " << trial;
            graph.remove(expected);
            alive &= ~(1U << expected);
            for (int v = 0; v < n; ++v) {
                if (alive >> v & 1U) {
                    const int mate = graph.mate(v);
                    ASSERT_NE(mate, Matching::None) << "trial " << trial;
                    ASSERT_TRUE(alive >> mate & 1U);
                    ASSERT_EQ(graph.mate(mate), v);
                    ASSERT_TRUE(
                        adjacent[static_cast<std::size_t>(v)][static_cast<std::size_t>(mate)]);
                }
            }
        }
    }
    // Both kinds of graph and both kinds of candidate must have come up for the test to mean much.
    EXPECT_GT(perfectGraphs, 500);
    EXPECT_GT(candidatesRefused, 500);
}

} // namespace
