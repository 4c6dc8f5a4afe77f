#include "ui/PictureBox.h"

#include <QPainter>

namespace quorave {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{}

void PictureBox::setPicture(SharedPicture picture)
{
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    // A hidden box only holds its picture: it is drawn when first shown.
    if (!m_picture)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture->pixmap(devicePixelRatioF()));
}

} // namespace quorave
