#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace quorave {

// Words drawn as a picture of the given pixel size: the text in a bold
// gothic face, as large as fits, centred on the background.
QPixmap textPicture(const QString &text, QSize size, const QColor &color,
                    const QColor &background = Qt::transparent);

inline const QColor pictureYellow{255, 255, 0};

} // namespace quorave
