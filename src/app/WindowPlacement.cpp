#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quorave {

bool windowSystemPlacesWindows()
{
    // A Wayland client cannot place its own windows: the compositor does.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QPoint centredPlace(QSize frame, QRect available)
{
    QRect place(QPoint(), frame);
    place.moveCenter(available.center());
    return QPoint(std::max(place.left(), available.left()), std::max(place.top(), available.top()));
}

void showCentred(QWidget *window)
{
    window->show();
    // Centred with its frame, which is known once the window is shown.
    if (!windowSystemPlacesWindows()) {
        if (const QScreen *screen = window->screen())
            window->move(centredPlace(window->frameGeometry().size(), screen->availableGeometry()));
    }
    window->raise();
    window->activateWindow();
}

} // namespace quorave
