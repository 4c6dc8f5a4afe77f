#pragma once

#include <functional>

class QWidget;

namespace quorave {

// Runs `work` once, in the first idle moment after `window` is first
// painted: work the player does not wait for, kept off the start-up's path.
// Nothing runs if the window goes first.
void afterFirstPaint(QWidget *window, std::function<void()> work);

} // namespace quorave
