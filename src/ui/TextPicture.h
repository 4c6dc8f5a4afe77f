#pragma once

#include "ui/Picture.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

namespace quorave {

// Words drawn as a picture of the given logical size: the text in a bold
// gothic face, as large as fits, centred on the background.
SharedPicture textPicture(const QString &text, QSize size, const QColor &color,
                          const QColor &background = Qt::transparent);

// The face text pictures are drawn in: a bold gothic, unhinted.
QFont pictureFont();

// The largest whole pixel size, at most the height plus two, at which the
// text fits the width in this font; 6 at the least.
int fittingPixelSize(const QFont &font, const QString &text, QSize size);

inline const QColor pictureYellow{255, 255, 0};

} // namespace quorave
