#include "ui/Picture.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace quorave {

Picture::Picture(QSize size, Draw draw, Colors colors)
    : m_size(size)
    , m_draw(std::move(draw))
    , m_colors(colors)
{}

QPixmap Picture::pixmap(qreal devicePixelRatio) const
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    for (const QPixmap &drawn : m_drawn) {
        if (drawn.devicePixelRatio() == ratio)
            return drawn;
    }
    // Rounded up so that a fractional edge is not cut off: 33 logical pixels at ratio 1.25 take
    // 42.
    const QSize pixels(int(std::ceil(m_size.width() * ratio)), int(std::ceil(m_size.height() * ratio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        // Scoped so that the painter has finished before the image is converted and moved out.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        m_draw(painter);
    }
    if (m_colors == Colors::Indexed256)
        image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    m_drawn.push_back(pixmap);
    return pixmap;
}

} // namespace quorave
