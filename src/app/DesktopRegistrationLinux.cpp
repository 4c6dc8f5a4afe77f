/*
 * Gives Qt the game's id as its desktop entry's name.
 */
#include "app/DesktopRegistration.h"

#include <QGuiApplication>

namespace quorave {

void registerWithDesktop(const QString &appId)
{
    QGuiApplication::setDesktopFileName(appId);
}

} // namespace quorave
