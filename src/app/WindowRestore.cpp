#include "app/WindowRestore.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace quorave {

namespace {

class UnminimiseAtOnce final : public QObject
{
    Q_OBJECT
public:
    explicit UnminimiseAtOnce(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        setObjectName(QStringLiteral("unminimiseAtOnce"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Undone after the window manager's change is over, not inside it.
        if (watched == &m_window && event->type() == QEvent::WindowStateChange && m_window.isMinimized())
            QMetaObject::invokeMethod(this, &UnminimiseAtOnce::restore, Qt::QueuedConnection);
        // The event is passed on, so the window still handles its own state change.
        return false;
    }

private:
    void restore()
    {
        // By the time the queued call runs, the window may have been hidden or already restored.
        if (!m_window.isVisible() || !m_window.isMinimized())
            return;
        restoreFromMinimised(m_window);
        m_window.raise();
        m_window.activateWindow();
    }

    QWidget &m_window;
};

} // namespace

void restoreFromMinimised(QWidget &window)
{
    // Only the minimised flag is cleared, so a maximised window comes back maximised.
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

void keepFromMinimising(QWidget &window)
{
    new UnminimiseAtOnce(window);
}

} // namespace quorave

#include "WindowRestore.moc"
