#include "ui/TextPicture.h"

#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quorave {

namespace {

constexpr int smallestPixelSize = 6;
// Every text picture is measured at this one size, so that measuring loads
// a single font engine; the text then scales in proportion.
constexpr int measuringPixelSize = 64;

qreal advanceAt(QFont font, int pixelSize, const QString &text)
{
    font.setPixelSize(pixelSize);
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

QFont pictureFont()
{
    QFont font(installedFamily(fonts::pGothic()));
    font.setBold(true);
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
    return std::clamp(int(std::floor(measuringPixelSize * size.width() / measured + 1e-9)), smallestPixelSize, largest);
}

SharedPicture textPicture(const QString &text, QSize size, const QColor &color, const QColor &background)
{
    return makePicture(size, [text, size, color, background](QPainter &p) {
        const QRect area(QPoint(0, 0), size);
        p.fillRect(area, background);
        // The words are drawn as outlines of the one measuring size, scaled
        // to the size that fits: no font is loaded at any other size.
        QFont font = pictureFont();
        const qreal scale = qreal(fittingPixelSize(font, text, size)) / measuringPixelSize;
        font.setPixelSize(measuringPixelSize);
        const QFontMetricsF metrics(font);
        QPainterPath words;
        words.addText(0, 0, font, text);
        // Centred: its ink across, its line of text (ascent and descent)
        // down.
        const QRectF ink = words.boundingRect();
        p.translate(size.width() / 2.0 - ink.center().x() * scale,
                    (size.height() - (metrics.ascent() + metrics.descent()) * scale) / 2 + metrics.ascent() * scale);
        p.scale(scale, scale);
        p.fillPath(words, color);
    });
}

} // namespace quorave
