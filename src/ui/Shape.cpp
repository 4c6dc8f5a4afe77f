#include "ui/Shape.h"

#include "ui/Geometry.h"

#include <QPainter>

namespace quorave {

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBorderWidth(int width)
{
    if (width == m_borderWidth)
        return;
    m_borderWidth = width;
    update();
}

void Shape::setBorderColor(const QColor &color)
{
    if (color == m_borderColor)
        return;
    m_borderColor = color;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = m_borderWidth;
    const QRect r = rect();
    // The border lies inside the bounds, w pixels thick.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), m_borderColor);
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), m_borderColor);
    painter.fillRect(QRect(r.left(), r.top(), w, r.height()), m_borderColor);
    painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), m_borderColor);
}

Line::Line(QWidget *parent, const QString &name, QPoint fromTwips, QPoint toTwips, const QColor &color)
    : QWidget(parent)
    , m_color(color)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_from = QPoint(px(fromTwips.x()), px(fromTwips.y()));
    m_to = QPoint(px(toTwips.x()), px(toTwips.y()));
    // One pixel wide: a level line is one pixel high, from its first pixel
    // to its last.
    setGeometry(QRect(m_from, m_to).normalized());
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    if (m_from.y() == m_to.y() || m_from.x() == m_to.x()) {
        // Level or upright: a band of whole pixels, straight and even at
        // any scale.
        painter.fillRect(r, m_color);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, 1));
    const QPoint origin = geometry().topLeft();
    painter.drawLine(QPointF(m_from - origin) + QPointF(0.5, 0.5), QPointF(m_to - origin) + QPointF(0.5, 0.5));
}

} // namespace quorave
