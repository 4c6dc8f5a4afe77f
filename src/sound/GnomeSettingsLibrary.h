#pragma once

#include <gio/gio.h>

namespace quorave {

// The few GSettings calls the game makes, from GIO loaded when first
// needed: on desktops that keep their sound settings elsewhere, neither GIO
// nor the libraries it brings are ever loaded.
struct GnomeSettingsLibrary {
    decltype(&g_settings_schema_source_get_default) schemaSourceGetDefault;
    decltype(&g_settings_schema_source_lookup) schemaSourceLookup;
    decltype(&g_settings_schema_has_key) schemaHasKey;
    decltype(&g_settings_schema_get_key) schemaGetKey;
    decltype(&g_settings_schema_key_get_value_type) schemaKeyGetValueType;
    decltype(&g_settings_schema_key_unref) schemaKeyUnref;
    decltype(&g_settings_schema_unref) schemaUnref;
    decltype(&g_settings_new_full) settingsNewFull;
    decltype(&g_settings_get_string) getString;
    decltype(&g_settings_get_boolean) getBoolean;
    decltype(&g_signal_connect_data) signalConnectData;
    decltype(&g_signal_handlers_disconnect_matched) signalHandlersDisconnectMatched;
    decltype(&g_object_unref) objectUnref;

    // Loaded once and kept: GObject's types, once registered, cannot go.
    // Null where GIO cannot be loaded.
    static const GnomeSettingsLibrary *get();
};

} // namespace quorave
