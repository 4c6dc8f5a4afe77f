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
    const QPoint from(px(fromTwips.x()), px(fromTwips.y()));
    const QPoint to(px(toTwips.x()), px(toTwips.y()));
    setGeometry(QRect(from, to).normalized().adjusted(0, 0, 1, 1));
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_color);
    const QRect r = rect();
    painter.drawLine(r.topLeft(), r.bottomRight());
}

} // namespace quorave
