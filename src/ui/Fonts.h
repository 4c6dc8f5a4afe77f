#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace quorave {

namespace fonts {
// The faces the windows ask for by name.
inline QString pGothic()
{
    return QStringLiteral("ＭＳ Ｐゴシック");
}
inline QString arial()
{
    return QStringLiteral("Arial");
}
inline QString gothicE()
{
    return QStringLiteral("HGｺﾞｼｯｸE");
}
} // namespace fonts

// Maps the faces above to fonts installed on this system (on Windows, where
// they are missing, to the free fonts the game carries). Call once, before
// any window is built.
void installFontSubstitutes();

// The installed family a face is drawn with, found once. Pictures drawn in
// code ask for that family by its own name: a face known only through a
// substitution costs a search of every installed font at each new size.
QString installedFamily(const QString &face);

// A font by face name and point size. The heavy gothic face is drawn bold
// whatever its substitute, as the face itself is a bold one.
QFont namedFont(const QString &face, qreal pointSize, bool bold = false);

} // namespace quorave
