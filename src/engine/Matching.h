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

    void addEdge(int a, int b);
    bool adjacent(int a, int b) const;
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

private:
    std::size_t index(int v) const { return static_cast<std::size_t>(v); }
    void matchGreedily();
    // Runs the alternating search from the exposed root until it reaches another exposed vertex
    // (returned, the end of an augmenting path) or finds target even; None otherwise.
    int search(int root, int target);
    void startSearch(int root);
    void labelEven(int v);
    void contractBlossom(int v, int w);
    int commonBase(int v, int w);
    void markBlossomPath(int v, int base, int child);
    void augment(int exposed);
    void exposeEven(int v);

    int m_vertexCount;
    std::size_t m_rowWords;
    std::vector<std::uint64_t> m_edges; // row-major bit matrix

    std::vector<int> m_mate;
    std::vector<int> m_alive; // the vertices still in the graph, in no particular order
    std::vector<int> m_slot;  // position of each vertex in m_alive, None once removed

    // Work arrays of one search.
    std::vector<int> m_parent; // an odd vertex's even neighbour towards the root
    std::vector<int> m_base;   // the base of the blossom holding the vertex
    std::vector<char> m_even;
    std::vector<int> m_queue;
    std::size_t m_queueHead = 0;
    std::vector<std::uint32_t> m_pathMark;    // stamps of commonBase's walk
    std::vector<std::uint32_t> m_blossomMark; // stamps of the blossom being contracted
    // One step per blossom: a few million at most in the life of a matching, far from wrapping.
    std::uint32_t m_stamp = 0;
};

} // namespace quorvane
