#include "ui/PictureIcon.h"

#include <QIconEngine>
#include <QPainter>

namespace quorave {

namespace {

class PictureIconEngine final : public QIconEngine
{
public:
    explicit PictureIconEngine(SharedPicture picture)
        : m_picture(std::move(picture))
    {}

    // The clone shares the picture, and with it the pixmaps already drawn.
    QIconEngine *clone() const override { return new PictureIconEngine(m_picture); }
    QString key() const override { return QStringLiteral("quorave.picture"); }
    bool isNull() override { return !m_picture; }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return m_picture->size().boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_picture->size()}; }

    // Asked in device pixels: the ratio is how many of them a logical pixel
    // of the picture takes.
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const QSize logical = m_picture->size();
        const qreal ratio = std::max(
            qreal(1), std::min(qreal(size.width()) / logical.width(), qreal(size.height()) / logical.height()));
        return m_picture->pixmap(ratio);
    }

    QPixmap scaledPixmap(const QSize &, QIcon::Mode, QIcon::State, qreal scale) override
    {
        return m_picture->pixmap(scale);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        const QPixmap drawn = m_picture->pixmap(painter->device()->devicePixelRatioF());
        // A larger rectangle leaves the picture at its own size, centred.
        QRect place(QPoint(), m_picture->size().boundedTo(rect.size()));
        place.moveCenter(rect.center());
        painter->drawPixmap(place, drawn);
    }

private:
    SharedPicture m_picture;
};

} // namespace

QIcon pictureIcon(SharedPicture picture)
{
    // QIcon takes ownership of the engine.
    return QIcon(new PictureIconEngine(std::move(picture)));
}

} // namespace quorave
