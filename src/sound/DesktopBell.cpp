#include "sound/DesktopBell.h"

#include "sound/BeepHandoff.h"
#include "sound/BuiltInTone.h"
#include "sound/GlibSource.h"
#include "sound/SoundFile.h"
#include "sound/SoundTheme.h"

#include <glib-unix.h>

namespace quorave {

DesktopBell::DesktopBell(_GMainContext *context, BeepHandoff &handoff)
    : m_handoff(handoff)
    , m_settings([this] { settingsChanged(); })
    , m_server(context, [this] { updatePlayable(); })
{
    m_theme = m_settings.themeName();
    m_eventSounds = m_settings.eventSoundsEnabled();
    // Without a way to hand beeps over (no eventfd to be had), they all
    // stay with the window system's bell.
    if (m_handoff.fd() < 0)
        return;
    m_beeps = g_unix_fd_source_new(m_handoff.fd(), G_IO_IN);
    g_source_set_callback(m_beeps, G_SOURCE_FUNC(&DesktopBell::onBeep), this, nullptr);
    g_source_attach(m_beeps, context);
    loadSound();
    m_server.connect();
    updatePlayable();
}

DesktopBell::~DesktopBell()
{
    m_handoff.setPlayable(false);
    dropSource(m_beeps);
}

void DesktopBell::close(std::chrono::milliseconds wait)
{
    m_handoff.setPlayable(false);
    dropSource(m_beeps);
    m_server.close(wait);
}

int DesktopBell::onBeep(int, unsigned, void *self)
{
    auto *bell = static_cast<DesktopBell *>(self);
    if (bell->m_handoff.take() && bell->m_eventSounds && !bell->m_silenced)
        bell->m_server.play();
    if (bell->m_handoff.takeServerRequest()) {
        bell->m_server.tryAgain();
        bell->updatePlayable();
    }
    return G_SOURCE_CONTINUE;
}

// The theme's bell-window-system or bell sound; a tone of the game's own
// where no theme has one or its file cannot be read.
void DesktopBell::loadSound()
{
    SoundThemeQuery query;
    query.themeName = m_theme;
    query.eventIds = QStringList{QStringLiteral("bell-window-system"), QStringLiteral("bell")};
    query.dataDirs = xdgDataDirs();
    query.locales = localeVariants(messagesLocale());
    const ThemeSound found = findThemeSound(query);
    m_silenced = found.kind == ThemeSound::Kind::Disabled;
    if (m_silenced) {
        updatePlayable();
        return;
    }
    std::optional<Sample> sound;
    if (found.kind == ThemeSound::Kind::File)
        sound = readSoundFile(found.path);
    m_server.setSample(sound ? std::move(*sound) : builtInTone());
    updatePlayable();
}

void DesktopBell::settingsChanged()
{
    m_eventSounds = m_settings.eventSoundsEnabled();
    const QString theme = m_settings.themeName();
    if (theme != m_theme) {
        m_theme = theme;
        loadSound();
    }
    updatePlayable();
}

void DesktopBell::updatePlayable()
{
    const bool ready = m_server.ready();
    m_handoff.setPlayable(m_beeps && ready && m_eventSounds && !m_silenced);
    // A server that holds the bell needs no looking for.
    m_handoff.setNextServerTry(ready ? std::chrono::steady_clock::time_point::max() : m_server.nextTry());
}

} // namespace quorave
