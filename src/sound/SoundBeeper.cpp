#include "sound/SoundBeeper.h"

#include "sound/SoundThread.h"

namespace quorave {

SoundBeeper::SoundBeeper(Beeper &fallback, Mode mode)
    : m_fallback(fallback)
    , m_mode(mode)
{
}

SoundBeeper::~SoundBeeper() = default;

void SoundBeeper::start()
{
    if (m_mode == Mode::Muted || m_thread)
        return;
    m_thread = std::make_unique<SoundThread>(m_handoff);
}

void SoundBeeper::beep()
{
    if (m_mode == Mode::Muted)
        return;
    if (m_handoff.playable())
        m_handoff.request();
    else
        m_fallback.beep();
}

} // namespace quorave
