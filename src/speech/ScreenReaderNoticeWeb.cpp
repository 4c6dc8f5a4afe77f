#include "speech/ScreenReaderNotice.h"

#include "web/Page.h"

namespace quorave {

// Qt's platform for web pages has no bridge to screen readers at all: the
// page's live region says each announcement instead, with the focus kept on
// the canvas.
void noticeAnnouncement(QObject *, const QString &words)
{
    page::announce(words);
}

bool screenReaderMayListen()
{
    return true;
}

void noticeChoice(const QString &words)
{
    page::announce(words);
}

bool screenReaderReadsWindows()
{
    return false;
}

void noticeWindow(const QString &words)
{
    page::announce(words);
}

} // namespace quorave
