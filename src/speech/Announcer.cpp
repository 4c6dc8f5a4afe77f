#include "speech/Announcer.h"

#include "speech/Readings.h"
#include "speech/ScreenReaderNotice.h"

#include <QAccessible>
#include <QTimer>

namespace quorave {

Announcer::Announcer(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // One pixel in the bottom right-hand corner: a screen reader passes over
    // what has no size, and its review of the window reads the latest words
    // last, after everything the window shows.
    setGeometry(window->width() - 1, window->height() - 1, 1, 1);
    hide();
    setReading(this, Reading{.role = QAccessible::Notification, .name = [this] { return m_words; }});
}

void Announcer::announce(const QString &words)
{
    if (!screenReaderMayListen())
        return;
    m_pending = words;
    if (m_queued)
        return;
    m_queued = true;
    QTimer::singleShot(0, this, &Announcer::showPending);
}

void Announcer::showPending()
{
    m_queued = false;
    // Shown again, even with the same words: that is what is spoken.
    hide();
    m_words = m_pending;
    show();
    noticeAnnouncement(this, m_words);
}

void Announcer::paintEvent(QPaintEvent *)
{
    // Nothing: the window looks as it would without it.
}

} // namespace quorave
