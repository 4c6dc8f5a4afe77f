#include "app/DesktopRegistration.h"

#include "app/Pictures.h"
#include "ui/PictureIcon.h"

#include <QGuiApplication>

namespace quorave {

void registerWithDesktop(const QString &)
{
    // The page names the game and shows its icon (its title, favicon and
    // manifest). The window frames the page draws show the game's icon too,
    // for the windows without one of their own.
    QGuiApplication::setWindowIcon(pictureIcon(windowIconPicture()));
}

} // namespace quorave
