#include "ui/WidgetStyle.h"

#include <QApplication>

namespace quorave {

void chooseWidgetStyle()
{
    // Windows' own style paints every push button in the theme's face,
    // whatever its colour, which leaves the yellow words on white; a web
    // page's default is not the Linux game's either. Fusion, built into Qt,
    // paints them as the Linux game does.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

} // namespace quorave
