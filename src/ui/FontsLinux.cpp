#include "ui/Fonts.h"

namespace quorave {

void installFontSubstitutes()
{
    // IPAPGothic is metric-compatible with the proportional gothic face.
    QFont::insertSubstitutions(fonts::pGothic(),
                               QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), QStringList{QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(fonts::gothicE(),
                               QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(fonts::arial(), QStringList{QStringLiteral("Liberation Sans")});
}

} // namespace quorave
