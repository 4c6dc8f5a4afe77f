#include "ui/TextPicture.h"

#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace quorave {

QPixmap textPicture(const QString &text, QSize size, const QColor &color, const QColor &background)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter p(&image);
    QFont font = namedFont(fonts::pGothic, 1, true);
    // Largest pixel size at which the text fits the picture.
    int pixelSize = size.height() + 2;
    for (; pixelSize > 6; --pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetricsF(font).horizontalAdvance(text) <= size.width())
            break;
    }
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace quorave
