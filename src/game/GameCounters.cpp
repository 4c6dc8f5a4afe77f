/*
 * Rebuilds the score from the credited characters on each tick, then carries the stopwatch digits
 * and charges for each rollover.
 */
#include "game/GameCounters.h"

namespace quorave {

void GameCounters::resetForGame()
{
    creditedChars = 0;
    score = 0;
    solvedCount = 0;
    tenths = 0;
    seconds = 0;
    tenSeconds = 0;
    minutes = 0;
    tenMinutes = 0;
}

void GameCounters::advanceStopwatch()
{
    score = saturate16(long(creditedChars) * pointsPerChar);
    ++tenths;
    if (tenths == 10) {
        ++seconds;
        tenths = 0;
        lowerScore(50);
    }
    // Carries run from low to high: at 9.9 seconds both tests fire in one call, costing 50 + 120.
    if (seconds == 10) {
        ++tenSeconds;
        seconds = 0;
        lowerScore(120);
    }
    if (tenSeconds == 6) {
        ++minutes;
        tenSeconds = 0;
        lowerScore(350);
    }
    if (minutes == 10) {
        ++tenMinutes;
        minutes = 0;
        lowerScore(1000);
    }
}

} // namespace quorave
