#include "courses/CoursePictures.h"

#include "ui/Fonts.h"
#include "ui/TextPicture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace quorave {

namespace {

struct CourseLook {
    QChar letter;
    QSize buttonSize;
    QColor letterColor;
    QColor glowColor;
    bool indexedColors;  // drawn in 256 colours; otherwise 24-bit
};

CourseLook lookOf(Course course)
{
    switch (course) {
    case Course::S:
        return {u'S', {53, 12}, QColor(20, 30, 150), QColor(170, 80, 255), true};
    case Course::A:
        return {u'A', {55, 12}, QColor(230, 20, 20), QColor(190, 190, 190), true};
    case Course::B:
        return {u'B', {55, 13}, QColor(255, 255, 255), QColor(40, 110, 255), true};
    case Course::C:
        break;
    }
    return {u'C', {54, 13}, QColor(255, 230, 0), QColor(255, 40, 20), false};
}

} // namespace

QPixmap rankButtonPicture(Course course)
{
    const CourseLook look = lookOf(course);
    return textPicture(QStringLiteral("ランク") + look.letter, look.buttonSize, pictureYellow, Qt::black);
}

QPixmap coursePicture(Course course)
{
    const CourseLook look = lookOf(course);
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QFont font = namedFont(fonts::arial, 1, true);
    font.setPixelSize(78);
    QPainterPath letter;
    letter.addText(0, 0, font, QString(look.letter));
    const QRectF bounds = letter.boundingRect();
    letter.translate(50 - bounds.center().x(), 50 - bounds.center().y());

    // The glow: the letter's outline stroked wide and faint, then narrower
    // and stronger towards the letter.
    p.setBrush(Qt::NoBrush);
    for (int width = 22; width >= 2; width -= 2) {
        QColor glow = look.glowColor;
        glow.setAlpha(18 + (22 - width) * 3);
        p.setPen(QPen(glow, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(letter);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(look.letterColor);
    p.drawPath(letter);
    p.end();

    if (look.indexedColors)
        return QPixmap::fromImage(image.convertToFormat(QImage::Format_Indexed8));
    return QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB888));
}

} // namespace quorave
