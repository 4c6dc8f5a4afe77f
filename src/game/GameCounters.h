#pragma once

#include "game/Counter16.h"

namespace quorave {

// The main window's game state: flags and counters, all 16-bit signed and 0
// when the window is loaded.
struct GameCounters {
    Counter16 waitingForStart = flagFalse;
    Counter16 solvedCount = 0;
    Counter16 creditedChars = 0;
    Counter16 score = 0;
    Counter16 tenths = 0;
    Counter16 seconds = 0;
    Counter16 tenSeconds = 0;
    Counter16 minutes = 0;
    Counter16 tenMinutes = 0;
    Counter16 drawSlot = 0;

    // Zeroes the credit, the score, the solved sentences and the stopwatch.
    void resetForGame();

    void addCredit(int credit) { creditedChars = add16(creditedChars, credit); }
    void lowerScore(int points) { score = add16(score, -long(points)); }

    // One tenth of a second: recomputes the score from the credit and takes
    // the penalty of every digit that rolls over.
    void advanceStopwatch();

    // Ninety minutes: the stopwatch stops here.
    bool timeCapReached() const { return tenMinutes >= 9; }
};

inline constexpr int pointsPerChar = 50;
inline constexpr int wrongAnswerPenalty = 200;
inline constexpr int timeCapPenalty = 5000;

} // namespace quorave
