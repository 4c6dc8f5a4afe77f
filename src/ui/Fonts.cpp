#include "ui/Fonts.h"

#include <QFontInfo>
#include <QHash>

namespace quorave {

QString installedFamily(const QString &face)
{
    static QHash<QString, QString> families;
    const auto found = families.constFind(face);
    if (found == families.constEnd())
        return *families.insert(face, QFontInfo(QFont(face)).family());
    return *found;
}

QFont namedFont(const QString &face, qreal pointSize, bool bold)
{
    QFont font(face);
    font.setPointSizeF(pointSize);
    font.setBold(bold || face == fonts::gothicE());
    return font;
}

} // namespace quorave
