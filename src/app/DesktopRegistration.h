#pragma once

#include <QString>

namespace quorave {

// Tells the desktop which program the windows belong to, by the game's id,
// so that it shows them under the game's name and icon: the desktop
// entry's name on Linux (Wayland compositors find the icon through it), the
// AppUserModelID on Windows (the taskbar groups the windows by it and
// matches them to the Start menu's shortcut). Call before any window is
// shown.
void registerWithDesktop(const QString &appId);

} // namespace quorave
