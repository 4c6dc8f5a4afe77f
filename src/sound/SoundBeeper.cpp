#include "sound/SoundBeeper.h"

#include "sound/SoundThread.h"

#include <QCoreApplication>

namespace quorave {

SoundBeeper::SoundBeeper(Beeper &fallback, Mode mode)
    : m_fallback(fallback)
    , m_mode(mode)
{}

// Members are destroyed in reverse order, so m_thread goes before the m_handoff it was given.
SoundBeeper::~SoundBeeper() = default;

void SoundBeeper::start(const QStringList &modules)
{
    // A second start keeps the running thread and ignores its modules.
    if (m_mode == Mode::Muted || m_thread)
        return;
    m_thread = std::make_unique<SoundThread>(m_handoff, modules);
}

QStringList SoundBeeper::defaultSoundModules()
{
    const QString name = QString::fromLatin1(SoundThread::moduleName);
    return {QCoreApplication::applicationDirPath() + QLatin1Char('/') + name,
            QStringLiteral(QUORAVE_SOUND_MODULE_DIR "/") + name};
}

void SoundBeeper::beep()
{
    if (m_mode == Mode::Muted)
        return;
    if (m_handoff.playable()) {
        m_handoff.request();
    } else {
        m_fallback.beep();
        m_handoff.requestServer();
    }
}

} // namespace quorave
