#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quorvane {

// A matching in a general graph, kept maximum while vertices leave the graph one by one
// (Edmonds' blossom algorithm, searched breadth first, with no recursion).
//
// The graphs of a draw are dense, so the edges are a bit matrix over the vertices 0..n-1. Every
// work array is allocated when the object is made: searching and removing allocate nothing.
class Matching {
public:
    static constexpr int None = -1;

    explicit Matching(int vertexCount);

    void addEdge(int a, int b) {
        setBit(a, b);
        setBit(b, a);
    }
    bool adjacent(int a, int b) const {
        return (m_edges[index(a) * m_rowWords + index(b) / 64] >> (index(b) % 64)) & 1U;
    }
    // The vertex matched with v, or None when v is exposed.
    int mate(int v) const { return m_mate[index(v)]; }

    // Matches every vertex when the graph has a perfect matching: greedily first, each vertex in
    // ascending order with the first free neighbour above it, then along augmenting paths.
    // Returns false, with some vertices left exposed, when no perfect matching exists.
    bool matchAll();

    // Takes v out of the graph; its mate is left exposed.
    void remove(int v);

    // With root the only exposed vertex of the graph, returns the first of candidates (in their
    // order) that some maximum matching leaves exposed, that is whose removal leaves a graph
    // with a perfect matching, and rematches the graph so that it is that vertex which is
    // exposed. Returns None when there is no such candidate. One search decides every
    // candidate: the vertices left exposed by some maximum matching are exactly those that the
    // search from root reaches at an even distance. The search stops early once the first
    // candidate is found, which in a dense graph is at once.
    int exposeFirstEven(int root, std::span<const int> candidates);

    // exposeFirstEven in two steps, for a caller that reads the matching as it stood before the
    // rematch: firstEven finds the candidate and leaves the matching as it was; exposeFound, called
    // next with what firstEven found, rematches the graph so that vertex is the exposed one.
    int firstEven(int root, std::span<const int> candidates);
    void exposeFound(int v);

private:
    std::size_t index(int v) const { return static_cast<std::size_t>(v); }
    void setBit(int a, int b) {
        m_edges[index(a) * m_rowWords + index(b) / 64] |= std::uint64_t{1} << (index(b) % 64);
    }
    void matchGreedily();
    // Runs the alternating search from the exposed root until it reaches another exposed vertex
    // (returned, the end of an augmenting path) or finds target even; None otherwise.
    int search(int root, int target);
    void startSearch(int root);
    void labelEven(int v);
    int blossomBase(int v);
    int commonBase(int v, int w);
    void contractPath(int v, int w, int base);
    void augment(int exposed);

    int m_vertexCount;
    std::size_t m_rowWords;
    std::vector<std::uint64_t> m_edges; // row-major bit matrix

    std::vector<int> m_mate;
    std::vector<int> m_alive; // the vertices still in the graph, in no particular order
    std::vector<int> m_slot;  // position of each vertex in m_alive, None once removed

    // Work arrays of one search.
    enum Label : char { Unlabelled, Even, Odd };
    std::vector<Label> m_label;
    // An odd vertex's even neighbour towards the root; for an even vertex on a blossom's cycle,
    // its neighbour round the other side of the cycle.
    std::vector<int> m_parent;
    std::vector<int> m_blossom; // union-find forest whose roots are the blossoms' bases
    std::vector<int> m_queue;
    std::size_t m_queueHead = 0;
    std::vector<std::uint32_t> m_pathMark; // stamps of commonBase's walks
    // One stamp per blossom, fewer than n² in the life of a matching: far from wrapping for the
    // draw's thousand vertices.
    std::uint32_t m_stamp = 0;
};

} // namespace quorvane
