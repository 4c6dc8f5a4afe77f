#pragma once

namespace quorave {

// Chooses the style the widgets are drawn in: one that paints each button's
// face in the colour its window gives it (the dark grey behind the yellow
// words). Call once, before any window is built.
void chooseWidgetStyle();

} // namespace quorave
