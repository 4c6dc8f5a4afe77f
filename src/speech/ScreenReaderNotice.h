#pragma once

#include <QString>

class QObject;

namespace quorave {

// Tells the screen reader the words the announcer has just shown, where the
// platform's bridge passes no showing of a notification on. Linux's (AT-SPI)
// does, and this does nothing there. Windows' UI Automation bridge in Qt
// does not; a value change carrying the words is what it raises as a UI
// Automation notification, which Narrator and NVDA speak.
void noticeAnnouncement(QObject *announcer, const QString &words);

} // namespace quorave
