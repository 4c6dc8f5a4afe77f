#pragma once

class QWidget;

namespace quorave {

// Takes a minimised window back to its normal state.
void restoreFromMinimised(QWidget &window);

// A window without a minimise box or task-bar button (the course and the
// settings windows) could not be found again once minimised: if the window
// manager minimises it anyway, it comes back at once.
void keepFromMinimising(QWidget &window);

} // namespace quorave
