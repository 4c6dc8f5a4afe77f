#pragma once

#include "ui/Picture.h"

#include <QWidget>

namespace quorave {

// A picture box: a back colour and a picture shown unscaled from its
// top-left corner, clipped to the box. The picture is drawn at the box's own
// device pixel ratio when the box is painted, so a window that moves to a
// screen of another scale shows it sharp there too. It looks the same
// whether the box is enabled or not.
class PictureBox final : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The very picture object shown: two boxes show the same picture when
    // they hold the same object, not merely equal pixels.
    const SharedPicture &picture() const { return m_picture; }
    void setPicture(SharedPicture picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SharedPicture m_picture;
};

} // namespace quorave
