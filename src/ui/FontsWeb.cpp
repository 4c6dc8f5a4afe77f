#include "ui/BundledFonts.h"
#include "ui/Fonts.h"

#include <QGuiApplication>

namespace quorave {

void installFontSubstitutes()
{
    // The page writes its fonts here before the game starts (page.js).
    usePageFonts(QStringLiteral("/fonts"));
    // Hinted lightly, as a Linux desktop's fontconfig has it (hintslight),
    // so that text is drawn to the same pixels: Qt's default hinting in a
    // page draws otherwise.
    QFont font = QGuiApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);
}

} // namespace quorave
