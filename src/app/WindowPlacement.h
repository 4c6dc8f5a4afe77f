#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quorave {

// Where a window whose frame has the given size goes on a screen's
// available area: centred, except that its top-left corner, and with it the
// title bar, never leaves the area. A window larger than the area starts at
// the area's top-left corner and runs off to the right or the bottom.
QPoint centredPlace(QSize frame, QRect available);

// Whether the window system places top-level windows itself and ignores
// the client's wishes: so it is under Wayland.
bool windowSystemPlacesWindows();

// Shows a window centred on its screen, then raises and activates it.
// Where the window system places windows itself (Wayland), it is left to
// do so.
void showCentred(QWidget *window);

} // namespace quorave
