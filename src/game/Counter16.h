#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quorave {

// The game's counters are 16-bit signed. Arithmetic that would leave that
// range stops at its bounds instead of wrapping.
using Counter16 = std::int16_t;

inline constexpr Counter16 flagTrue = -1;
inline constexpr Counter16 flagFalse = 0;

constexpr Counter16 saturate16(long value)
{
    return Counter16(
        std::clamp<long>(value, std::numeric_limits<Counter16>::min(), std::numeric_limits<Counter16>::max()));
}

constexpr Counter16 add16(Counter16 a, long b)
{
    return saturate16(long(a) + b);
}

} // namespace quorave
