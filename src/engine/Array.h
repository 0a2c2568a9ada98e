#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace quorvane {

// A fixed-size array indexed by int, as the event's pair, round, table and board numbers are.
// The engine is built with -Wsign-conversion; this keeps its indexing readable (RawScore[t][b])
// and checks the index in debug builds.
template <typename T, int N> struct Array {
    std::array<T, static_cast<std::size_t>(N)> items{};

    constexpr T& operator[](int i) {
        assert(i >= 0 && i < N);
        return items[static_cast<std::size_t>(i)];
    }
    constexpr const T& operator[](int i) const {
        assert(i >= 0 && i < N);
        return items[static_cast<std::size_t>(i)];
    }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
    constexpr void fill(const T& value) { items.fill(value); }
    static constexpr int size() { return N; }

    friend bool operator==(const Array&, const Array&) = default;
};

} // namespace quorvane
