#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace quorvane {

// A fixed-size array indexed by int, as the event's pair, round, table and board numbers are.
// The engine is built with -Wsign-conversion; this keeps its indexing readable (RawScore[t][b]).
// The sanitizer build checks every index: the arrays lie side by side inside one large model,
// where AddressSanitizer alone would not notice a stray index.
template <typename T, int N> struct Array {
    std::array<T, static_cast<std::size_t>(N)> items{};

    constexpr T& operator[](int i) {
        checkIndex(i);
        return items[static_cast<std::size_t>(i)];
    }
    constexpr const T& operator[](int i) const {
        checkIndex(i);
        return items[static_cast<std::size_t>(i)];
    }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
    constexpr void fill(const T& value) { items.fill(value); }
    static constexpr int size() { return N; }

    friend bool operator==(const Array&, const Array&) = default;

private:
    static constexpr void checkIndex([[maybe_unused]] int i) {
#ifdef QUORVANE_CHECK_INDEXES
        if (i < 0 || i >= N) {
            std::fprintf(stderr, "index %d outside 0..%d\n", i, N - 1);
            std::abort();
        }
#endif
    }
};

} // namespace quorvane
