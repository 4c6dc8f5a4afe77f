// The game's beep on Windows: the desktop's "Default Beep", which the
// window system's bell (MessageBeep) plays through the sound card without
// blocking. There is no sound server to reach and no sound thread.

#include "sound/SoundBeeper.h"

#include "sound/SoundThread.h"

namespace quorave {

SoundBeeper::SoundBeeper(Beeper &fallback, Mode mode)
    : m_fallback(fallback)
    , m_mode(mode)
{}

SoundBeeper::~SoundBeeper() = default;

void SoundBeeper::start(const QStringList &) {}

QStringList SoundBeeper::defaultSoundModules()
{
    return {};
}

void SoundBeeper::beep()
{
    if (m_mode == Mode::Muted)
        return;
    m_fallback.beep();
}

// The beeper's hand-over and thread are never used here: they exist only
// as its members, with nothing to open or end.
BeepHandoff::BeepHandoff() = default;
BeepHandoff::~BeepHandoff() = default;
SoundThread::~SoundThread() = default;

} // namespace quorave
