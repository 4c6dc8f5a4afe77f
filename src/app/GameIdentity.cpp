#include "app/GameIdentity.h"

#include "app/DesktopRegistration.h"

#include <QGuiApplication>

namespace quorave {

void identifyGame()
{
    // Wayland compositors find the icon and name through the desktop
    // entry's id, and X11 window managers see the application name as the
    // window class, which the entry names too.
    QCoreApplication::setApplicationName(QStringLiteral(QUORAVE_APP_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORAVE_VERSION));
    registerWithDesktop(QStringLiteral(QUORAVE_APP_ID));
    // What title bars and task switchers show for the windows without a
    // title of their own. Qt adds it to no title that already ends with
    // it: the main window's reads "QUORAVE" alone.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("QUORAVE"));
}

} // namespace quorave
