#include "game/RepeatPairing.h"

namespace quorave {

RepeatPairing::Verdict RepeatPairing::take(const KeyStroke &stroke)
{
    Verdict verdict;
    if (m_held) {
        const bool repeatsHeld =
            stroke.press && stroke.sameKeyAs(*m_held) && stroke.timestamp != 0 && stroke.timestamp == m_held->timestamp;
        verdict.heldRelease = repeatsHeld ? Act::Drop : Act::Now;
        m_held.reset();
    }
    if (!stroke.press) {
        if (stroke.markedRepeat) {
            verdict.event = Act::Drop;
        } else {
            verdict.event = Act::Hold;
            m_held = stroke;
        }
    }
    return verdict;
}

} // namespace quorave
