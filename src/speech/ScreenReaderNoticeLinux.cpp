#include "speech/ScreenReaderNotice.h"

namespace quorave {

void noticeAnnouncement(QObject *, const QString &)
{
    // Orca speaks a notification as it is shown: nothing more to say.
}

} // namespace quorave
