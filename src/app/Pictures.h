#pragma once

#include "ui/Picture.h"

namespace quorave {

// The main window's pictures, drawn when first shown.

// The 32 x 32 window icon, in 256 colours.
SharedPicture windowIconPicture();

// The question panel's 435 x 192 picture of a stylised computer desktop.
SharedPicture desktopPicture();

} // namespace quorave
