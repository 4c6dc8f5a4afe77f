#include "ui/WidgetStyle.h"

namespace quorave {

void chooseWidgetStyle()
{
    // The desktop's style stays: Qt's Fusion wherever the desktop names no
    // style of its own, and Fusion paints the faces in their colours.
}

} // namespace quorave
