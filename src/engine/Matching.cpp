#include "engine/Matching.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace quorvane {

Matching::Matching(int vertexCount)
    : m_vertexCount(vertexCount), m_rowWords(static_cast<std::size_t>(vertexCount + 63) / 64),
      m_edges(m_rowWords * static_cast<std::size_t>(vertexCount)), m_mate(index(vertexCount), None),
      m_alive(index(vertexCount)), m_slot(index(vertexCount)), m_label(index(vertexCount)),
      m_parent(index(vertexCount)), m_blossom(index(vertexCount)), m_pathMark(index(vertexCount)) {
    m_queue.reserve(index(vertexCount));
    for (int v = 0; v < vertexCount; ++v) {
        m_alive[index(v)] = v;
        m_slot[index(v)] = v;
    }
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
    const int found = firstEven(root, candidates);
    if (found != None) {
        exposeFound(found);
    }
    return found;
}

int Matching::firstEven(int root, std::span<const int> candidates) {
    if (candidates.empty()) {
        return None;
    }
    const int first = candidates.front();
    if (first == root) {
        return root;
    }
    search(root, first);
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [&](int v) { return m_label[index(v)] == Even; });
    return found == candidates.end() ? None : *found;
}

int Matching::search(int root, int target) {
    startSearch(root);
    while (m_queueHead < m_queue.size()) {
        const int v = m_queue[m_queueHead++];
        for (int w : m_alive) {
            if (!adjacent(v, w) || m_label[index(w)] == Odd || blossomBase(v) == blossomBase(w)) {
                continue;
            }
            if (m_label[index(w)] == Even) {
                const int base = commonBase(v, w);
                contractPath(v, w, base);
                contractPath(w, v, base);
            } else {
                m_label[index(w)] = Odd;
                m_parent[index(w)] = v;
                const int mate = m_mate[index(w)];
                if (mate == None) {
                    return w;
                }
                labelEven(mate);
            }
            if (target != None && m_label[index(target)] == Even) {
                return None;
            }
        }
    }
    return None;
}

void Matching::startSearch(int root) {
    for (int v : m_alive) {
        m_label[index(v)] = Unlabelled;
        m_parent[index(v)] = None;
        m_blossom[index(v)] = v;
    }
    m_queue.clear();
    m_queueHead = 0;
    labelEven(root);
}

void Matching::labelEven(int v) {
    m_label[index(v)] = Even;
    m_queue.push_back(v);
}

int Matching::blossomBase(int v) {
    while (m_blossom[index(v)] != v) {
        m_blossom[index(v)] = m_blossom[index(m_blossom[index(v)])];
        v = m_blossom[index(v)];
    }
    return v;
}

// The base of the smallest blossom holding both even vertices: the two walks towards the root
// take turns, so the cost is that of the shorter way to the meeting point and back.
int Matching::commonBase(int v, int w) {
    ++m_stamp;
    v = blossomBase(v);
    w = blossomBase(w);
    for (;;) {
        if (v != None) {
            if (m_pathMark[index(v)] == m_stamp) {
                return v;
            }
            m_pathMark[index(v)] = m_stamp;
            const int mate = m_mate[index(v)];
            v = mate == None ? None : blossomBase(m_parent[index(mate)]);
        }
        std::swap(v, w);
    }
}

// An edge between two even vertices of different blossoms closes an odd cycle through their
// common base. Walking from v up to the base, every odd vertex on the way turns even and joins
// the base's blossom, and the parents are turned so that a walk from any vertex of the cycle to
// the root alternates properly, going round the other side through w.
void Matching::contractPath(int v, int w, int base) {
    while (blossomBase(v) != base) {
        m_parent[index(v)] = w;
        w = m_mate[index(v)];
        if (m_label[index(w)] == Odd) {
            labelEven(w);
        }
        if (m_blossom[index(v)] == v) {
            m_blossom[index(v)] = base;
        }
        if (m_blossom[index(w)] == w) {
            m_blossom[index(w)] = base;
        }
        v = m_parent[index(w)];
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

// The even path from the root ends with v's matched edge. Once v gives that edge up, the rest of
// the path joins two exposed vertices, v's old mate and the root: flipping it matches both and
// leaves v exposed, with the matching's size unchanged.
void Matching::exposeFound(int v) {
    const int mate = m_mate[index(v)];
    if (mate == None) {
        return; // v is the root
    }
    m_mate[index(v)] = None;
    augment(mate);
}

} // namespace quorvane
