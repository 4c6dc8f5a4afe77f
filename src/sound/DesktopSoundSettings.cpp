#include "sound/DesktopSoundSettings.h"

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

bool hasKeyOfType(GSettingsSchema *schema, const char *key, const GVariantType *type)
{
    if (!g_settings_schema_has_key(schema, key))
        return false;
    GSettingsSchemaKey *schemaKey = g_settings_schema_get_key(schema, key);
    const bool matches = g_variant_type_equal(g_settings_schema_key_get_value_type(schemaKey), type);
    g_settings_schema_key_unref(schemaKey);
    return matches;
}

// Desktops whose sound theme and event sounds are GNOME's settings. Other
// desktops do not keep them there, and reading them would load the
// settings service's client and start its D-Bus thread for nothing.
bool desktopUsesGnomeSoundSettings()
{
    const QList<QByteArray> desktops = qgetenv("XDG_CURRENT_DESKTOP").split(':');
    for (const char *gnomeLike : {"GNOME", "GNOME-Classic", "GNOME-Flashback", "Unity", "Budgie", "Pantheon"}) {
        if (desktops.contains(QByteArray(gnomeLike)))
            return true;
    }
    return false;
}

// GSettings aborts the program on a schema or key it does not know: the
// schema is looked up first, and its keys checked.
GSettings *gnomeSoundSettings()
{
    if (!desktopUsesGnomeSoundSettings())
        return nullptr;
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    if (!source)
        return nullptr;
    GSettingsSchema *schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (!schema)
        return nullptr;
    GSettings *settings = nullptr;
    if (hasKeyOfType(schema, themeKey, G_VARIANT_TYPE_STRING)
        && hasKeyOfType(schema, eventSoundsKey, G_VARIANT_TYPE_BOOLEAN))
        settings = g_settings_new_full(schema, nullptr, nullptr);
    g_settings_schema_unref(schema);
    return settings;
}

} // namespace

DesktopSoundSettings::DesktopSoundSettings(std::function<void()> changed)
    : m_changed(std::move(changed))
    , m_settings(gnomeSoundSettings())
{
    if (!m_settings)
        return;
    g_signal_connect(m_settings, "changed", G_CALLBACK(&DesktopSoundSettings::onChanged), this);
    // GSettings reports a change only of a key read since the handler was
    // connected.
    themeName();
    eventSoundsEnabled();
}

DesktopSoundSettings::~DesktopSoundSettings()
{
    if (m_settings) {
        g_signal_handlers_disconnect_by_data(m_settings, this);
        g_object_unref(m_settings);
    }
}

QString DesktopSoundSettings::themeName() const
{
    QString name;
    if (m_settings) {
        gchar *value = g_settings_get_string(m_settings, themeKey);
        name = QString::fromUtf8(value);
        g_free(value);
    }
    return isPlainThemeName(name) ? name : QStringLiteral("freedesktop");
}

bool DesktopSoundSettings::eventSoundsEnabled() const
{
    return !m_settings || g_settings_get_boolean(m_settings, eventSoundsKey);
}

void DesktopSoundSettings::onChanged(_GSettings *, const char *key, void *self)
{
    if (std::strcmp(key, themeKey) == 0 || std::strcmp(key, eventSoundsKey) == 0)
        static_cast<DesktopSoundSettings *>(self)->m_changed();
}

} // namespace quorave
