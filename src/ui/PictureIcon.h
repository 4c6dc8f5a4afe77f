#pragma once

#include "ui/Picture.h"

#include <QIcon>

namespace quorave {

// An icon showing a picture drawn in code at its own size, drawn at whatever
// device pixel ratio it is shown at. It looks the same in every mode: a
// button or window that is disabled does not grey it.
QIcon pictureIcon(SharedPicture picture);

} // namespace quorave
