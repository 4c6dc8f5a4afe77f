#pragma once

class QPalette;
class QWidget;

namespace quorave {

// A window disabled while another window is open takes no input, but the
// player still watches it: it keeps the look it has enabled. Its disabled
// colours become the colours it has enabled when not the active window.
void keepEnabledLookWhenDisabled(QWidget *window);

// A widget that is disabled itself keeps the usual disabled colours of
// `look`, even inside a window that keeps its enabled look.
void keepOwnDisabledLook(QWidget *widget, const QPalette &look);

} // namespace quorave
