#pragma once

#include <QByteArray>

namespace quorave {

// The interfaces Qt's Wayland plugin is told to leave unbound, as
// QT_WAYLAND_DISABLED_INTERFACES lists them: `disabled` (the player's own
// list, kept) and every text-input protocol Qt speaks. Linux only.
QByteArray withTextInputDisabled(const QByteArray &disabled);

} // namespace quorave
