#pragma once

#include <QtGlobal>

#include <optional>

namespace quorave {

// A key event as the pairing needs it.
struct KeyStroke {
    bool press = true;
    quint32 scanCode = 0;  // native scan code, 0 where the platform gives none
    int key = 0;           // the Qt key, telling keys apart where there is no scan code
    quint64 timestamp = 0; // the window system's time of the event, 0 where unknown
    bool markedRepeat = false;

    // Same physical key: by scan code, or by Qt key where neither has one.
    bool sameKeyAs(const KeyStroke &other) const
    {
        if (scanCode != 0 || other.scanCode != 0)
            return scanCode == other.scanCode;
        return key == other.key;
    }
};

// Tells a held key's repeats from real releases. X11 repeats a held key as
// a release and a press with the same timestamp, but marks the pair as a
// repeat only when the press has already arrived while the release is
// handled; under load it often comes a moment later. So a release not
// marked as a repeat is held back until the next key event shows what it
// was: a press of the same key with the same timestamp makes it part of a
// repeat (dropped; the press is a repeated press); anything else makes it
// a real release, to act on before that event. Whoever holds it acts on it
// anyway once a short wait has passed without a key event. A key event
// without a timestamp (0: a screen reader's bridge hands keys in again
// without theirs) pairs only by the repeat mark.
class RepeatPairing
{
public:
    enum class Act {
        Now,  // act on the event now
        Hold, // a release to hold back
        Drop, // part of a repeat: no release at all
    };
    struct Verdict {
        // What becomes of the release held until now, if there was one.
        std::optional<Act> heldRelease;
        Act event = Act::Now;
    };

    Verdict take(const KeyStroke &stroke);

    bool holdsRelease() const { return m_held.has_value(); }
    // The held release acts now (the wait is over, or input goes elsewhere).
    void settleHeld() { m_held.reset(); }

private:
    std::optional<KeyStroke> m_held;
};

} // namespace quorave
