#include "ui/GameIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace quorave {

namespace {

// The design is laid out on a 32 x 32 grid.
constexpr qreal designSide = 32;

// A bold sans-serif "Q": a ring, and a tail that drops from its bottom and
// sweeps right. The inner ellipse runs the other way round, so under the
// winding rule the ring stays hollow and the tail fills where it overlaps.
QPainterPath letterQ()
{
    const QPointF centre(16, 14.1);
    QPainterPath outer;
    outer.addEllipse(centre, 6.25, 6.5);
    QPainterPath inner;
    inner.addEllipse(centre, 3.65, 4.3);

    QPainterPath letter = outer;
    letter.addPath(inner.toReversed());
    QPainterPath tail;
    tail.moveTo(15.0, 20.0);
    tail.lineTo(17.7, 20.0);
    tail.quadTo(18.0, 21.7, 19.4, 21.8);
    tail.lineTo(21.0, 21.8);
    tail.lineTo(21.0, 23.6);
    tail.lineTo(18.4, 23.6);
    tail.quadTo(15.9, 23.5, 15.0, 20.0);
    tail.closeSubpath();
    letter.addPath(tail);
    letter.setFillRule(Qt::WindingFill);
    return letter;
}

} // namespace

void paintGameIcon(QPainter &painter, qreal side)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / designSide, side / designSide);

    // The cap's rim, then its lighter top.
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(QColor(200, 200, 200));
    painter.drawRoundedRect(QRectF(1.5, 3.5, 29, 27), 5, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRoundedRect(QRectF(5, 5, 22, 19), 4, 4);

    painter.setBrush(QColor(220, 0, 0));
    painter.drawPath(letterQ());
    painter.restore();
}

} // namespace quorave
