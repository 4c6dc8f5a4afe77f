#include "ui/BundledFonts.h"
#include "ui/Fonts.h"

namespace quorave {

void installFontSubstitutes()
{
    // The page writes its fonts here before the game starts (page.js).
    usePageFonts(QStringLiteral("/fonts"));
}

} // namespace quorave
