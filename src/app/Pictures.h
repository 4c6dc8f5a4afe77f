#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace quorave {

// The main window's pictures, drawn at start-up.

// The 32 x 32 window icon, in 256 colours.
QPixmap windowIconPicture();

// A caption as a picture: the text in yellow on a transparent ground,
// fitted into the given pixel size.
QPixmap captionPicture(const QString &text, QSize size, const QColor &color = QColor(255, 255, 0));

// The question panel's 435 x 192 picture of a stylised computer desktop.
QPixmap desktopPicture();

} // namespace quorave
