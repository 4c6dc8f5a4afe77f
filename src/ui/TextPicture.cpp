#include "ui/TextPicture.h"

#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quorave {

namespace {

constexpr int smallestPixelSize = 6;

qreal advanceAt(QFont &font, int pixelSize, const QString &text)
{
    font.setPixelSize(pixelSize);
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

int fittingPixelSize(QFont font, const QString &text, QSize size)
{
    const int largest = size.height() + 2;
    // Each size measured loads a font of its own: start from an estimate
    // scaled from the largest size, then step to the exact answer.
    const qreal widest = advanceAt(font, largest, text);
    if (widest <= size.width())
        return largest;
    int pixelSize = std::clamp(int(std::floor(largest * size.width() / widest)), smallestPixelSize, largest - 1);
    while (pixelSize < largest - 1 && advanceAt(font, pixelSize + 1, text) <= size.width())
        ++pixelSize;
    while (pixelSize > smallestPixelSize && advanceAt(font, pixelSize, text) > size.width())
        --pixelSize;
    return pixelSize;
}

SharedPicture textPicture(const QString &text, QSize size, const QColor &color, const QColor &background)
{
    return makePicture(size, [text, size, color, background](QPainter &p) {
        const QRect area(QPoint(0, 0), size);
        p.fillRect(area, background);
        QFont font = namedFont(fonts::pGothic, 1, true);
        font.setPixelSize(fittingPixelSize(font, text, size));
        p.setFont(font);
        p.setPen(color);
        p.drawText(area, Qt::AlignCenter, text);
    });
}

} // namespace quorave
