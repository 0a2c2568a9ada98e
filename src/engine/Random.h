#pragma once

#include <cstdint>

namespace quorvane {

// Where the scoring and the draw take their random numbers from. The order in which callers
// draw is part of their behaviour, so tests script a source to pin exact results.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in 0..n-1; n must be at least 1.
    virtual int below(int n) = 0;
};

// The program's one generator: xoshiro256** with unbiased rejection sampling, so a seed gives
// the same sequence on every build.
class Random final : public RandomSource {
public:
    // Seeded from the clock, as at program start.
    Random();
    explicit Random(std::uint64_t seed);

    int below(int n) override;

private:
    std::uint64_t next();

    std::uint64_t m_state[4];
};

} // namespace quorvane
