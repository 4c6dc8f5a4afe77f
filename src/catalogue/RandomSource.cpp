/*
 * Drives a 64-bit Mersenne Twister seeded from the clock; equal seeds repeat the same values.
 */
#include "catalogue/RandomSource.h"

#include <chrono>

namespace quorave {

void TimeOfDayRandom::reseedFromClock()
{
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    // Microseconds since midnight UTC, at most 86,399,999,999.
    const auto microsOfDay = duration_cast<microseconds>(sinceEpoch % days(1)).count();
    m_engine.seed(std::uint64_t(microsOfDay));
}

double TimeOfDayRandom::next()
{
    // 53 random bits scaled into [0, 1): never reaches 1.
    return double(m_engine() >> 11) * 0x1.0p-53;
}

} // namespace quorave
