#pragma once

#include "sound/DesktopSoundSettings.h"
#include "sound/ServerConnection.h"

#include <QString>

#include <chrono>

struct _GMainContext;
struct _GSource;

namespace quorave {

class BeepHandoff;

// The bell as the sound thread keeps it: the desktop's settings choose the
// sound, the sound server plays it, and the game's side learns whether a
// beep can go there.
class DesktopBell
{
public:
    // On the sound thread, with `context` its thread-default context.
    DesktopBell(_GMainContext *context, BeepHandoff &handoff);
    ~DesktopBell();
    DesktopBell(const DesktopBell &) = delete;
    DesktopBell &operator=(const DesktopBell &) = delete;

    // Takes the bell out of the server's cache, waiting at most `wait`.
    void close(std::chrono::milliseconds wait);

private:
    static int onBeep(int fd, unsigned condition, void *self);
    void loadSound();
    void settingsChanged();
    void updatePlayable();

    BeepHandoff &m_handoff;
    DesktopSoundSettings m_settings;
    ServerConnection m_server;
    _GSource *m_beeps = nullptr;
    QString m_theme;
    bool m_eventSounds = true;
    // The theme silences the bell on purpose.
    bool m_silenced = false;
};

} // namespace quorave
