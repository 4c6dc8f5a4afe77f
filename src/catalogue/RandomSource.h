#pragma once

#include <cstdint>
#include <random>

namespace quorave {

// Where the draw gets its randomness; tests replace it to force a slot.
class RandomSource
{
public:
    RandomSource() = default;
    RandomSource(const RandomSource &) = delete;
    RandomSource &operator=(const RandomSource &) = delete;
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    // The next value r, with 0 <= r < 1.
    virtual double next() = 0;
};

// Reseeded from the time of day before every draw.
class TimeOfDayRandom final : public RandomSource
{
public:
    void reseedFromClock() override;
    double next() override;

    void seed(std::uint64_t value) { m_engine.seed(value); }

private:
    std::mt19937_64 m_engine;
};

} // namespace quorave
