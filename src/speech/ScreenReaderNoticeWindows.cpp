#include "speech/ScreenReaderNotice.h"

#include <QAccessible>

namespace quorave {

void noticeAnnouncement(QObject *announcer, const QString &words)
{
    // Qt's UI Automation bridge raises a string value change as a
    // notification (UiaRaiseNotificationEvent, the most recent one
    // important), spoken even while the focus stays in the answer box.
    QAccessibleValueChangeEvent event(announcer, words);
    QAccessible::updateAccessibility(&event);
}

bool screenReaderMayListen()
{
    return QAccessible::isActive();
}

void noticeChoice(const QString &)
{
    // The bridge speaks the radio buttons' changes.
}

bool screenReaderReadsWindows()
{
    return true;
}

void noticeWindow(const QString &)
{
    // The bridge tells the screen reader of windows and the focus.
}

} // namespace quorave
