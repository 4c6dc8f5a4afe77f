/*
 * Needs no start-up work; ending asks Qt's event loop to quit.
 */
#include "app/Platform.h"

#include <QCoreApplication>

namespace quorave {

void startPlatform() {}

void endProgram()
{
    QCoreApplication::quit();
}

} // namespace quorave
