#include "sound/DesktopSoundSettings.h"

#include "sound/GnomeSettingsLibrary.h"
#include "sound/SoundTheme.h"

#include <QByteArray>
#include <QList>

#include <gio/gio.h>

#include <cstring>

namespace quorave {

namespace {

constexpr const char *schemaId = "org.gnome.desktop.sound";
constexpr const char *themeKey = "theme-name";
constexpr const char *eventSoundsKey = "event-sounds";

bool hasKeyOfType(const GnomeSettingsLibrary &gio, GSettingsSchema *schema, const char *key, const GVariantType *type)
{
    if (!gio.schemaHasKey(schema, key))
        return false;
    GSettingsSchemaKey *schemaKey = gio.schemaGetKey(schema, key);
    const bool matches = g_variant_type_equal(gio.schemaKeyGetValueType(schemaKey), type);
    gio.schemaKeyUnref(schemaKey);
    return matches;
}

// GSettings aborts the program on a schema or key it does not know: the
// schema is looked up first, and its keys checked.
GSettings *gnomeSoundSettings(const GnomeSettingsLibrary *&gio)
{
    if (!desktopUsesGnomeSoundSettings(qgetenv("XDG_CURRENT_DESKTOP")))
        return nullptr;
    gio = GnomeSettingsLibrary::get();
    if (!gio)
        return nullptr;
    GSettingsSchemaSource *source = gio->schemaSourceGetDefault();
    if (!source)
        return nullptr;
    GSettingsSchema *schema = gio->schemaSourceLookup(source, schemaId, TRUE);
    if (!schema)
        return nullptr;
    GSettings *settings = nullptr;
    if (hasKeyOfType(*gio, schema, themeKey, G_VARIANT_TYPE_STRING)
        && hasKeyOfType(*gio, schema, eventSoundsKey, G_VARIANT_TYPE_BOOLEAN))
        settings = gio->settingsNewFull(schema, nullptr, nullptr);
    gio->schemaUnref(schema);
    return settings;
}

} // namespace

bool desktopUsesGnomeSoundSettings(const QByteArray &currentDesktops)
{
    const QList<QByteArray> desktops = currentDesktops.split(':');
    for (const char *gnomeLike : {"GNOME", "GNOME-Classic", "GNOME-Flashback", "Unity", "Budgie", "Pantheon"}) {
        if (desktops.contains(QByteArray(gnomeLike)))
            return true;
    }
    return false;
}

DesktopSoundSettings::DesktopSoundSettings(std::function<void()> changed)
    : m_changed(std::move(changed))
    , m_settings(gnomeSoundSettings(m_gio))
{
    if (!m_settings)
        return;
    m_gio->signalConnectData(m_settings, "changed", G_CALLBACK(&DesktopSoundSettings::onChanged), this, nullptr,
                             GConnectFlags(0));
    // GSettings reports a change only of a key read since the handler was
    // connected.
    themeName();
    eventSoundsEnabled();
}

DesktopSoundSettings::~DesktopSoundSettings()
{
    if (m_settings) {
        m_gio->signalHandlersDisconnectMatched(m_settings, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
        m_gio->objectUnref(m_settings);
    }
}

QString DesktopSoundSettings::themeName() const
{
    QString name;
    if (m_settings) {
        gchar *value = m_gio->getString(m_settings, themeKey);
        name = QString::fromUtf8(value);
        g_free(value);
    }
    return themeToSearch(name);
}

bool DesktopSoundSettings::eventSoundsEnabled() const
{
    return !m_settings || m_gio->getBoolean(m_settings, eventSoundsKey);
}

void DesktopSoundSettings::onChanged(_GSettings *, const char *key, void *self)
{
    if (std::strcmp(key, themeKey) == 0 || std::strcmp(key, eventSoundsKey) == 0)
        static_cast<DesktopSoundSettings *>(self)->m_changed();
}

} // namespace quorave
