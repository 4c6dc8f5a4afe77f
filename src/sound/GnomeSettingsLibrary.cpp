#include "sound/GnomeSettingsLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace quorave {

namespace {

template<typename Function>
bool resolve(void *library, const char *name, Function &function)
{
    // Function is deduced from the table's field, so the cast gives the symbol the type declared
    // in GIO's own header.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<GnomeSettingsLibrary> load()
{
    void *gio = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!gio)
        return std::nullopt;
    GnomeSettingsLibrary l{};
    const bool complete = resolve(gio, "g_settings_schema_source_get_default", l.schemaSourceGetDefault)
        && resolve(gio, "g_settings_schema_source_lookup", l.schemaSourceLookup)
        && resolve(gio, "g_settings_schema_has_key", l.schemaHasKey)
        && resolve(gio, "g_settings_schema_get_key", l.schemaGetKey)
        && resolve(gio, "g_settings_schema_key_get_value_type", l.schemaKeyGetValueType)
        && resolve(gio, "g_settings_schema_key_unref", l.schemaKeyUnref)
        && resolve(gio, "g_settings_schema_unref", l.schemaUnref)
        && resolve(gio, "g_settings_new_full", l.settingsNewFull) && resolve(gio, "g_settings_get_string", l.getString)
        && resolve(gio, "g_settings_get_boolean", l.getBoolean)
        && resolve(gio, "g_signal_connect_data", l.signalConnectData)
        && resolve(gio, "g_signal_handlers_disconnect_matched", l.signalHandlersDisconnectMatched)
        && resolve(gio, "g_object_unref", l.objectUnref);
    if (!complete)
        return std::nullopt;
    return l;
}

} // namespace

const GnomeSettingsLibrary *GnomeSettingsLibrary::get()
{
    // A failed load is remembered too and not tried again.
    static const std::optional<GnomeSettingsLibrary> library = load();
    return library ? &*library : nullptr;
}

} // namespace quorave
