/*
 * Centres and activates top-level windows as they are shown, through an event filter on the
 * application object, which must therefore exist first. A change of the primary screen's available
 * area centres the visible ones again, moved or not.
 */
#include "app/PageWindows.h"

#include "app/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace quorave {

namespace {

// move() sets WA_Moved, so a window centred once is not centred again by its next show.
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
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        // Child widgets get Show events too; those are passed over.
        if (window->isWindow()) {
            // Centred where nothing has placed it yet.
            if (!window->testAttribute(Qt::WA_Moved))
                centre(window);
            window->activateWindow();
        }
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
