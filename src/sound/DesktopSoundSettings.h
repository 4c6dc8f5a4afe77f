#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

struct _GSettings;

namespace quorave {

struct GnomeSettingsLibrary;

// Whether desktops named as XDG_CURRENT_DESKTOP names them ("ubuntu:GNOME")
// keep their sound theme and event sounds in GNOME's settings: GNOME and
// the desktops built on its settings. Others do not, and reading them would
// load the settings service's client for nothing.
bool desktopUsesGnomeSoundSettings(const QByteArray &currentDesktops);

// The desktop's own choices for event sounds: its sound theme and whether
// event sounds play at all. GNOME (and the desktops built on its settings)
// keeps them in GSettings; on other desktops, or where that schema is not
// installed, the freedesktop theme plays.
//
// Made on a thread whose GLib main context is its thread-default one:
// `changed` runs there when either choice changes.
class DesktopSoundSettings
{
public:
    explicit DesktopSoundSettings(std::function<void()> changed);
    ~DesktopSoundSettings();
    DesktopSoundSettings(const DesktopSoundSettings &) = delete;
    DesktopSoundSettings &operator=(const DesktopSoundSettings &) = delete;

    QString themeName() const;
    bool eventSoundsEnabled() const;

private:
    static void onChanged(_GSettings *settings, const char *key, void *self);

    std::function<void()> m_changed;
    const GnomeSettingsLibrary *m_gio = nullptr;
    _GSettings *m_settings = nullptr;
};

} // namespace quorave
