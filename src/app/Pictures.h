#pragma once

#include <QPixmap>

namespace quorave {

// The main window's pictures, drawn at start-up.

// The 32 x 32 window icon, in 256 colours.
QPixmap windowIconPicture();

// The question panel's 435 x 192 picture of a stylised computer desktop.
QPixmap desktopPicture();

} // namespace quorave
