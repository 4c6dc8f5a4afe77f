#include "app/FrontWindow.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace quorave {

FrontWindow::FrontWindow(QWidget &main)
    : QObject(&main)
    , m_main(main)
{
    setObjectName(QStringLiteral("frontWindow"));
    m_main.installEventFilter(this);
}

void FrontWindow::adopt(QWidget &window)
{
    // Not a QWidget child of the main window: disabling the main window
    // would disable it too. Both need their native windows for this.
    window.winId();
    m_main.winId();
    window.windowHandle()->setTransientParent(m_main.windowHandle());
}

void FrontWindow::setOpen(QWidget *window)
{
    m_open = window;
}

bool FrontWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Handed on once the activation is over, not in the middle of it.
    if (watched == &m_main && event->type() == QEvent::WindowActivate && m_open)
        QMetaObject::invokeMethod(this, &FrontWindow::bringForward, Qt::QueuedConnection);
    return false;
}

void FrontWindow::bringForward()
{
    if (!m_open || !m_open->isVisible())
        return;
    m_open->raise();
    m_open->activateWindow();
}

} // namespace quorave
