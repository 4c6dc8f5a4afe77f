#include "ui/BundledFonts.h"
#include "ui/Fonts.h"

#include <QCoreApplication>

namespace quorave {

void installFontSubstitutes()
{
    // A Japanese Windows has the faces the windows are drawn for; elsewhere
    // the free fonts in the fonts folder beside the game stand in.
    useInstalledFacesOrFontsIn(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
}

} // namespace quorave
