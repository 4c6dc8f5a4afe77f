#include "app/Pictures.h"

#include "ui/GameIcon.h"

#include <QLinearGradient>
#include <QPainter>

namespace quorave {

namespace {

// Shared by the picture's size and the drawing. The sky and taskbar follow it, but the icons and
// the open window have fixed coordinates and would need moving by hand.
constexpr QSize desktopSize(435, 192);

void drawDesktop(QPainter &p)
{
    const QSize size = desktopSize;
    // Desktop background: deep blue, lighter towards the top.
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(24, 52, 120));
    sky.setColorAt(1, QColor(6, 14, 48));
    p.fillRect(QRect(QPoint(0, 0), size), sky);

    // A few faint desktop icons down the right edge.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        // The rows are 34 apart: the last icon spans y 112 to 130 and its label ends at 136, well
        // above the taskbar at 176.
        const QRectF icon(396, 10 + i * 34, 22, 18);
        p.setBrush(QColor(90, 120, 190, 150));
        p.drawRoundedRect(icon, 3, 3);
        p.setBrush(QColor(40, 60, 120, 180));
        p.drawRect(QRectF(icon.left() + 3, icon.top() + 3, icon.width() - 6, 8));
        p.setBrush(QColor(140, 160, 210, 120));
        p.drawRect(QRectF(icon.left() - 2, icon.bottom() + 3, icon.width() + 4, 3));
    }

    // An open window, dim enough for white text to read on it.
    const QRectF window(8, 6, 372, 166);
    p.setBrush(QColor(10, 20, 60, 170));
    p.setPen(QPen(QColor(110, 140, 210), 1));
    p.drawRect(window);
    QLinearGradient title(window.left(), 0, window.right(), 0);
    title.setColorAt(0, QColor(40, 80, 170));
    title.setColorAt(1, QColor(20, 40, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(title);
    p.drawRect(QRectF(window.left() + 1, window.top() + 1, window.width() - 1, 10));
    p.setBrush(QColor(190, 200, 230));
    // Three title buttons, counted from the right edge at 380: they start at x 370, 360 and 350,
    // each 7 wide with a gap of 3.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(window.right() - 10 - i * 10, window.top() + 3, 7, 6));

    // The taskbar along the bottom.
    const QRectF taskbar(0, size.height() - 16, size.width(), 16);
    p.setBrush(QColor(30, 36, 56));
    p.drawRect(taskbar);
    p.setPen(QPen(QColor(90, 100, 140), 1));
    p.drawLine(taskbar.topLeft(), taskbar.topRight());
    // The pen was needed for the line alone; left on, it would outline the buttons that follow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 80));
    p.drawRoundedRect(QRectF(3, taskbar.top() + 3, 34, 10), 3, 3);
    p.setBrush(QColor(60, 70, 100));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(44 + i * 58, taskbar.top() + 3, 52, 10));
}

} // namespace

SharedPicture windowIconPicture()
{
    // 256 colours, as a classic window icon.
    const auto paint = [](QPainter &p) { paintGameIcon(p, 32); };
    return makePicture(QSize(32, 32), paint, Picture::Colors::Indexed256);
}

SharedPicture desktopPicture()
{
    return makePicture(desktopSize, drawDesktop);
}

} // namespace quorave
