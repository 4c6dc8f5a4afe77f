/*
 * Passes the game's beep on to Qt's application-wide bell.
 */
#include "game/Beeper.h"

#include <QApplication>

namespace quorave {

void SystemBeeper::beep()
{
    QApplication::beep();
}

} // namespace quorave
