#include "courses/CoursePictures.h"

#include "ui/Blur.h"
#include "ui/Fonts.h"
#include "ui/TextPicture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quorave {

namespace {

constexpr QSize coursePictureSize(100, 100);

struct CourseLook {
    QChar letter;
    QSize buttonSize;
    QColor letterColor;
    QColor glowColor;
};

CourseLook lookOf(Course course)
{
    switch (course) {
    case Course::S:
        return {u'S', {53, 12}, QColor(20, 30, 150), QColor(170, 80, 255)};
    case Course::A:
        return {u'A', {55, 12}, QColor(230, 20, 20), QColor(190, 190, 190)};
    case Course::B:
        return {u'B', {55, 13}, QColor(255, 255, 255), QColor(40, 110, 255)};
    case Course::C:
        break;
    }
    return {u'C', {54, 13}, QColor(255, 230, 0), QColor(255, 40, 20)};
}

QPainterPath letterPath(QChar letter)
{
    QFont font(installedFamily(fonts::arial()));
    font.setBold(true);
    font.setPixelSize(78);
    QPainterPath path;
    path.addText(0, 0, font, QString(letter));
    const QRectF bounds = path.boundingRect();
    path.translate(coursePictureSize.width() / 2.0 - bounds.center().x(),
                   coursePictureSize.height() / 2.0 - bounds.center().y());
    return path;
}

// The letter's glow: the letter in the glow colour, blurred, at the
// painter's own resolution so that it stays smooth at any scale.
QImage glowOf(const QPainterPath &letter, const QColor &color, qreal ratio)
{
    const QSize pixels(int(std::ceil(coursePictureSize.width() * ratio)),
                       int(std::ceil(coursePictureSize.height() * ratio)));
    QImage glow(pixels, QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    {
        QPainter p(&glow);
        p.setRenderHint(QPainter::Antialiasing);
        // The image's pixel ratio is still 1 here, so the painter is scaled by hand; with the
        // ratio set earlier, Qt would scale as well and enlarge the letter twice.
        p.scale(ratio, ratio);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(letter);
    }
    // The blur grows with the ratio, 6 at ratio 1 and 12 at 2, so the glow looks equally wide.
    blur(glow, std::max(1, int(std::lround(6 * ratio))));
    glow.setDevicePixelRatio(ratio);
    return glow;
}

} // namespace

SharedPicture rankButtonPicture(Course course)
{
    const CourseLook look = lookOf(course);
    return textPicture(QStringLiteral("ランク") + look.letter, look.buttonSize, pictureYellow, Qt::black);
}

SharedPicture coursePicture(Course course)
{
    return makePicture(coursePictureSize, [look = lookOf(course)](QPainter &p) {
        p.fillRect(QRect(QPoint(0, 0), coursePictureSize), Qt::black);
        const QPainterPath letter = letterPath(look.letter);
        // Drawn over itself, the glow is strong near the letter and fades
        // outwards.
        const QImage glow = glowOf(letter, look.glowColor, p.device()->devicePixelRatioF());
        // Three layers turn an opacity of 0.5 into 0.875, but 0.1 only into about 0.27.
        for (int layer = 0; layer < 3; ++layer)
            p.drawImage(QPointF(0, 0), glow);
        p.setPen(Qt::NoPen);
        p.setBrush(look.letterColor);
        p.drawPath(letter);
    });
}

} // namespace quorave
