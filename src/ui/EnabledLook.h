#pragma once

class QWidget;

namespace quorave {

// A window disabled while another window is open takes no input, but the
// player still watches it: it keeps the look it has enabled, drawn in the
// colours it has when it is not the active window. A widget of the window
// that is disabled itself (setEnabled(false) on that widget) still looks
// disabled. Call once the window's widgets are built.
void keepEnabledLookWhenDisabled(QWidget *window);

} // namespace quorave
