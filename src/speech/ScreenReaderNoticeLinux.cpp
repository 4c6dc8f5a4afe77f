#include "speech/ScreenReaderNotice.h"

#include <QAccessible>

namespace quorave {

void noticeAnnouncement(QObject *, const QString &)
{
    // Orca speaks a notification as it is shown: nothing more to say.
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
