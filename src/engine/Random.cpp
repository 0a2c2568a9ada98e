/*
 * Spreads a 64-bit seed over four words of state and draws uniform integers from them. Each draw
 * moves the state on, so a result depends on all the draws before it.
 */
#include "engine/Random.h"

#include <chrono>

namespace quorvane {

// Moves x on at each call, so one seed gives four different words; the state is thus never all
// zero, from which next could not get away.
static std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

static std::uint64_t rotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

static std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

Random::Random() : Random(clockSeed()) {}

Random::Random(std::uint64_t seed) {
    for (auto& word : m_state) {
        word = splitMix(seed);
    }
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotateLeft(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotateLeft(m_state[3], 45);
    return result;
}

int Random::below(int n) {
    const auto range = static_cast<std::uint64_t>(n);
    // Values at or above the largest multiple of range would favour the low results.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t x = next();
    // For n = 10 the limit is UINT64_MAX - 5, so just the six highest values are drawn again.
    while (x >= limit) {
        x = next();
    }
    return static_cast<int>(x % range);
}

} // namespace quorvane
