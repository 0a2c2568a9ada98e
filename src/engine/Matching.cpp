#include "engine/Matching.h"

#include <algorithm>
#include <cassert>

namespace quorvane {

Matching::Matching(int vertexCount)
    : m_vertexCount(vertexCount), m_rowWords(static_cast<std::size_t>(vertexCount + 63) / 64),
      m_edges(m_rowWords * static_cast<std::size_t>(vertexCount)), m_mate(index(vertexCount), None),
      m_alive(index(vertexCount)), m_slot(index(vertexCount)), m_parent(index(vertexCount)),
      m_base(index(vertexCount)), m_even(index(vertexCount)), m_queue(index(vertexCount)),
      m_pathMark(index(vertexCount)), m_blossomMark(index(vertexCount)) {
    for (int v = 0; v < vertexCount; ++v) {
        m_alive[index(v)] = v;
        m_slot[index(v)] = v;
    }
}

void Matching::addEdge(int a, int b) {
    assert(a != b);
    m_edges[index(a) * m_rowWords + index(b) / 64] |= std::uint64_t{1} << (index(b) % 64);
    m_edges[index(b) * m_rowWords + index(a) / 64] |= std::uint64_t{1} << (index(a) % 64);
}

bool Matching::adjacent(int a, int b) const {
    return (m_edges[index(a) * m_rowWords + index(b) / 64] >> (index(b) % 64)) & 1U;
}

bool Matching::matchAll() {
    matchGreedily();
    for (int v : m_alive) {
        if (m_mate[index(v)] != None) {
            continue;
        }
        const int exposed = search(v, None);
        if (exposed == None) {
            // A vertex that no augmenting path reaches is left exposed by some maximum matching.
            return false;
        }
        augment(exposed);
    }
    return true;
}

// Seating each vertex with its first free neighbour is what the draw itself would do if nothing
// further down forced a change, so the matching starts close to the seating being sought and
// most tables then need no search at all.
void Matching::matchGreedily() {
    for (int v : m_alive) {
        if (m_mate[index(v)] != None) {
            continue;
        }
        for (int w = v + 1; w < m_vertexCount; ++w) {
            if (m_slot[index(w)] != None && m_mate[index(w)] == None && adjacent(v, w)) {
                m_mate[index(v)] = w;
                m_mate[index(w)] = v;
                break;
            }
        }
    }
}

void Matching::remove(int v) {
    const int mate = m_mate[index(v)];
    if (mate != None) {
        m_mate[index(mate)] = None;
        m_mate[index(v)] = None;
    }
    const int slot = m_slot[index(v)];
    const int last = m_alive.back();
    m_alive[index(slot)] = last;
    m_slot[index(last)] = slot;
    m_alive.pop_back();
    m_slot[index(v)] = None;
}

int Matching::exposeFirstEven(int root, std::span<const int> candidates) {
    if (candidates.empty()) {
        return None;
    }
    const int first = candidates.front();
    if (first == root) {
        return root;
    }
    search(root, first);
    const auto found =
        std::find_if(candidates.begin(), candidates.end(), [&](int v) { return m_even[index(v)]; });
    if (found == candidates.end()) {
        return None;
    }
    exposeEven(*found);
    return *found;
}

int Matching::search(int root, int target) {
    startSearch(root);
    while (m_queueHead < m_queue.size()) {
        const int v = m_queue[m_queueHead++];
        for (int w : m_alive) {
            if (!adjacent(v, w) || m_base[index(v)] == m_base[index(w)] || m_mate[index(v)] == w) {
                continue;
            }
            if (m_even[index(w)]) {
                contractBlossom(v, w);
            } else if (m_parent[index(w)] == None) {
                m_parent[index(w)] = v;
                const int mate = m_mate[index(w)];
                if (mate == None) {
                    return w;
                }
                labelEven(mate);
            } else {
                continue; // w is odd: the edge adds nothing
            }
            if (target != None && m_even[index(target)]) {
                return None;
            }
        }
    }
    return None;
}

void Matching::startSearch(int root) {
    for (int v : m_alive) {
        m_parent[index(v)] = None;
        m_base[index(v)] = v;
        m_even[index(v)] = false;
    }
    m_queue.clear();
    m_queueHead = 0;
    labelEven(root);
}

void Matching::labelEven(int v) {
    m_even[index(v)] = true;
    m_queue.push_back(v);
}

// An edge between two even vertices of different blossoms closes an odd cycle through their
// common base: the cycle becomes one blossom, all of it even, and the parents along both sides
// are turned so that a walk from any of its vertices to the root alternates properly.
void Matching::contractBlossom(int v, int w) {
    const int base = commonBase(v, w);
    ++m_stamp;
    markBlossomPath(v, base, w);
    markBlossomPath(w, base, v);
    for (int x : m_alive) {
        if (m_blossomMark[index(m_base[index(x)])] == m_stamp) {
            m_base[index(x)] = base;
            if (!m_even[index(x)]) {
                labelEven(x);
            }
        }
    }
}

int Matching::commonBase(int v, int w) {
    ++m_stamp;
    for (;;) {
        v = m_base[index(v)];
        m_pathMark[index(v)] = m_stamp;
        if (m_mate[index(v)] == None) {
            break; // the root
        }
        v = m_parent[index(m_mate[index(v)])];
    }
    for (;;) {
        w = m_base[index(w)];
        if (m_pathMark[index(w)] == m_stamp) {
            return w;
        }
        w = m_parent[index(m_mate[index(w)])];
    }
}

void Matching::markBlossomPath(int v, int base, int child) {
    while (m_base[index(v)] != base) {
        const int mate = m_mate[index(v)];
        m_blossomMark[index(m_base[index(v)])] = m_stamp;
        m_blossomMark[index(m_base[index(mate)])] = m_stamp;
        m_parent[index(v)] = child;
        child = mate;
        v = m_parent[index(mate)];
    }
}

// Flips the augmenting path that ends at the exposed vertex: the path gains one edge and both
// of its ends become matched.
void Matching::augment(int exposed) {
    int v = exposed;
    while (v != None) {
        const int parent = m_parent[index(v)];
        const int next = m_mate[index(parent)];
        m_mate[index(v)] = parent;
        m_mate[index(parent)] = v;
        v = next;
    }
}

// Flips the even alternating path from the root to v: the root becomes matched and v exposed,
// and the matching keeps its size.
void Matching::exposeEven(int v) {
    int odd = m_mate[index(v)];
    m_mate[index(v)] = None;
    while (odd != None) {
        const int even = m_parent[index(odd)];
        const int next = m_mate[index(even)];
        m_mate[index(odd)] = even;
        m_mate[index(even)] = odd;
        odd = next;
    }
}

} // namespace quorvane
