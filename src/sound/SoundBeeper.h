#pragma once

#include "game/Beeper.h"
#include "sound/BeepHandoff.h"

#include <QStringList>

#include <memory>

namespace quorave {

class SoundThread;

// The game's beep as players hear it: the desktop's bell played through
// the sound server. Where no server holds the bell yet (none running, not
// reached yet, event sounds switched off on the desktop), the beep goes to
// `fallback`, the window system's bell, at once. Muted, it makes no sound
// at all.
class SoundBeeper final : public Beeper
{
public:
    enum class Mode { Audible, Muted };

    explicit SoundBeeper(Beeper &fallback, Mode mode = Mode::Audible);
    ~SoundBeeper() override;

    // Reaches the sound server and loads the bell on a thread of its own,
    // with the first sound module of `modules` that loads (by default the
    // one beside the game's executable, then the installed one). Until that
    // is done, beeps go to the fallback.
    void start(const QStringList &modules = defaultSoundModules());
    static QStringList defaultSoundModules();

    // A few microseconds, never waiting for the sound server.
    void beep() override;

    // Whether a beep now plays through the sound server.
    bool playsThroughServer() const { return m_handoff.playable(); }

private:
    Beeper &m_fallback;
    const Mode m_mode;
    BeepHandoff m_handoff;
    std::unique_ptr<SoundThread> m_thread;
};

} // namespace quorave
