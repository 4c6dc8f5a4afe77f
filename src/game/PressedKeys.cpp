#include "game/PressedKeys.h"

#include <algorithm>

namespace quorave {

void PressedKeys::pressed(const KeyStroke &stroke)
{
    const bool known = std::any_of(m_down.cbegin(), m_down.cend(),
                                   [&stroke](const KeyStroke &down) { return down.sameKeyAs(stroke); });
    if (!known)
        m_down.push_back(stroke);
}

bool PressedKeys::released(const KeyStroke &stroke)
{
    const auto down = std::find_if(m_down.cbegin(), m_down.cend(),
                                   [&stroke](const KeyStroke &held) { return held.sameKeyAs(stroke); });
    if (down == m_down.cend())
        return false;
    m_down.erase(down);
    return true;
}

} // namespace quorave
