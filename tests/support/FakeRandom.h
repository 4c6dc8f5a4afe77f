#pragma once

#include "catalogue/RandomSource.h"

#include <deque>

namespace quorave::testing {

// Hands out the values it is given, then 0; counts the reseeds.
class FakeRandom final : public RandomSource
{
public:
    void reseedFromClock() override { ++reseeds; }
    double next() override
    {
        ++draws;
        if (values.empty())
            return 0.0;
        const double r = values.front();
        values.pop_front();
        return r;
    }

    // Queues the value that picks the given slot out of slotCount.
    void forceSlot(int slot, int slotCount) { values.push_back((slot + 0.5) / slotCount); }

    std::deque<double> values;
    int reseeds = 0;
    int draws = 0;
};

} // namespace quorave::testing
