#include "ui/TextPicture.h"

#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quorave {

namespace {

constexpr int smallestPixelSize = 6;
// Every text picture is measured at this one size, so that measuring loads
// a single font engine; the text then scales in proportion.
constexpr int measuringPixelSize = 64;

qreal advanceAt(QFont font, qreal pixelSize, const QString &text)
{
    font.setPixelSize(int(pixelSize));
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

QFont pictureFont()
{
    QFont font = namedFont(fonts::pGothic, 1, true);
    // Unhinted, text widths scale in proportion to the size, and the words
    // look alike at every device pixel ratio.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int fittingPixelSize(const QFont &font, const QString &text, QSize size)
{
    const int largest = size.height() + 2;
    const qreal measured = advanceAt(font, measuringPixelSize, text);
    if (measured <= 0)
        return largest;
    int pixelSize = std::clamp(int(std::floor(measuringPixelSize * size.width() / measured)), smallestPixelSize,
                               largest);
    // Rounding may leave the text a hair too wide: the size to be drawn at
    // says for certain.
    while (pixelSize > smallestPixelSize && advanceAt(font, pixelSize, text) > size.width())
        --pixelSize;
    return pixelSize;
}

SharedPicture textPicture(const QString &text, QSize size, const QColor &color, const QColor &background)
{
    return makePicture(size, [text, size, color, background](QPainter &p) {
        const QRect area(QPoint(0, 0), size);
        p.fillRect(area, background);
        QFont font = pictureFont();
        font.setPixelSize(fittingPixelSize(font, text, size));
        p.setFont(font);
        p.setPen(color);
        p.drawText(area, Qt::AlignCenter, text);
    });
}

} // namespace quorave
