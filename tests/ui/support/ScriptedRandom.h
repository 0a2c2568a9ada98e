#pragma once

#include "engine/Random.h"

#include <deque>
#include <initializer_list>

// A random source that hands out the numbers a test has worked out by hand, in order, so a
// draw or a fill of random scores comes out as the test expects. Running dry, or a number out
// of the range asked for, is counted so the test can fail on it.
class ScriptedRandom final : public quorvane::RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> numbers) : m_numbers(numbers) {}

    void push(std::initializer_list<int> numbers) { m_numbers.insert(m_numbers.end(), numbers); }

    int below(int n) override {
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

private:
    std::deque<int> m_numbers;
    int m_faults = 0;
};
