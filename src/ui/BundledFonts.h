#pragma once

#include <QString>
#include <QStringList>

namespace quorave {

// The free fonts the game carries for systems that lack the faces its
// windows ask for, the same its Linux package depends on: IPAPGothic
// (ipagp.ttf), metric-compatible with the proportional gothic face, and
// Liberation Sans (regular and bold), metric-compatible with Arial.
namespace bundledfonts {
inline QString gothic()
{
    return QStringLiteral("IPAPGothic");
}
inline QString sans()
{
    return QStringLiteral("Liberation Sans");
}
} // namespace bundledfonts

// Keeps each face the windows ask for where it is installed, under its own
// name or its English one. For a missing face, loads the free font that
// stands in for it from `folder`, for this run of the program only, and
// substitutes it; the heavy gothic face takes the proportional gothic face
// where that one is installed. Returns the faces that were missing.
QStringList useInstalledFacesOrFontsIn(const QString &folder);

// The web page's fonts in `folder`: the free fonts above cut down to the
// characters the game shows and renamed, as their licences ask of a changed
// font (quorave-gothic.ttf, quorave-sans.ttf, quorave-sans-bold.ttf). Loads
// them for this run; whatever families the files hold stand in for the
// faces the windows ask for, so the original fonts may take their places.
void usePageFonts(const QString &folder);

} // namespace quorave
