#pragma once

#include <QColor>
#include <QWidget>

namespace quorave {

// A rectangle outline whose border width and colour change at run time.
// It takes no clicks: they fall through to whatever lies under it.
class Shape : public QWidget
{
    Q_OBJECT
public:
    explicit Shape(QWidget *parent = nullptr);

    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_borderWidth = 1;
    QColor m_borderColor = Qt::black;
};

// A straight line from one point to another, drawn in a colour.
class Line : public QWidget
{
    Q_OBJECT
public:
    // Points in twips, relative to the parent.
    Line(QWidget *parent, const QString &name, QPoint fromTwips, QPoint toTwips, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    QPoint m_from; // in pixels, relative to the parent
    QPoint m_to;
};

} // namespace quorave
