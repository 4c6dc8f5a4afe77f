#pragma once

#include "game/Beeper.h"

namespace quorave::testing {

class CountingBeeper final : public Beeper
{
public:
    void beep() override { ++count; }
    // Beeps since the last call.
    int take()
    {
        const int n = count;
        count = 0;
        return n;
    }

    int count = 0;
};

} // namespace quorave::testing
