#include "app/PageWindows.h"

#include "app/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace quorave {

namespace {

void centre(QWidget *window)
{
    if (const QScreen *screen = window->screen())
        window->move(centredPlace(window->frameGeometry().size(), screen->availableGeometry()));
}

} // namespace

PageWindows::PageWindows(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::availableGeometryChanged, this, &PageWindows::recentre);
}

bool PageWindows::eventFilter(QObject *watched, QEvent *event)
{
    // A window shown for the first time that nothing has moved.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && !window->testAttribute(Qt::WA_Moved))
            centre(window);
    }
    return false;
}

void PageWindows::recentre()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            centre(window);
    }
}

} // namespace quorave
