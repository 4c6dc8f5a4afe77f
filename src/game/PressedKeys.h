#pragma once

#include "game/RepeatPairing.h"

#include <vector>

namespace quorave {

// The keys a window has seen go down and not yet come up. A release of any
// other key belongs to a press the window never saw: the press went to
// another window, or came before this one had the keyboard (a compositor's
// virtual keyboard that went away between the two, a window that opened
// under a held key). Such a release does nothing here.
class PressedKeys
{
public:
    // A press, first or repeated.
    void pressed(const KeyStroke &stroke);
    // Whether the release's press was seen here; the key is up again.
    bool released(const KeyStroke &stroke);
    // The window has lost the keyboard: what is held now comes up elsewhere.
    void clear() { m_down.clear(); }

    bool isEmpty() const { return m_down.empty(); }

private:
    std::vector<KeyStroke> m_down;
};

} // namespace quorave
