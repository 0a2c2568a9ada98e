#pragma once

#include "engine/Random.h"

#include <deque>
#include <initializer_list>
#include <vector>

namespace quorvane::test {

// A random source that hands out the numbers a test has worked out by hand, in order, so a
// draw or a fill of random scores comes out as the test expects, and that notes the bound of
// every number asked for. Running dry, or a scripted number outside the range asked for, is a
// fault: it answers 0 and counts it, so that the test can fail on it under any test framework.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> numbers) : m_numbers(numbers) {}
    explicit ScriptedRandom(const std::vector<int>& numbers)
        : m_numbers(numbers.begin(), numbers.end()) {}

    void push(std::initializer_list<int> numbers) { m_numbers.insert(m_numbers.end(), numbers); }

    int below(int n) override {
        m_bounds.push_back(n);
        if (m_numbers.empty()) {
            ++m_faults;
            return 0;
        }
        const int value = m_numbers.front();
        m_numbers.pop_front();
        if (value < 0 || value >= n) {
            ++m_faults;
            return 0;
        }
        return value;
    }

    // Every scripted number was drawn, within range, and no more were asked for.
    bool usedUp() const { return m_numbers.empty() && m_faults == 0; }
    // The n of every below(n), in the order asked.
    const std::vector<int>& bounds() const { return m_bounds; }

private:
    std::deque<int> m_numbers;
    std::vector<int> m_bounds;
    int m_faults = 0;
};

} // namespace quorvane::test
