#pragma once

#include <QPixmap>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace quorave {

// A picture drawn in code: its size in logical pixels and the code that
// draws it. It is drawn only when first asked for, at the device pixel
// ratio asked for, and kept: a window shows it as sharp as its text at any
// scale, and pictures of windows not yet shown cost nothing.
class Picture final
{
public:
    // Draws in logical pixels, on a transparent picture of size().
    using Draw = std::function<void(QPainter &)>;

    enum class Colors { Full, Indexed256 };

    Picture(QSize size, Draw draw, Colors colors = Colors::Full);

    QSize size() const { return m_size; }

    // The picture at this device pixel ratio: size() times the ratio in
    // device pixels, carrying that ratio.
    QPixmap pixmap(qreal devicePixelRatio) const;

    // How many times the picture has been drawn, over all ratios.
    int drawCount() const { return int(m_drawn.size()); }

private:
    QSize m_size;
    Draw m_draw;
    Colors m_colors;
    mutable std::vector<QPixmap> m_drawn;
};

using SharedPicture = std::shared_ptr<const Picture>;

inline SharedPicture makePicture(QSize size, Picture::Draw draw, Picture::Colors colors = Picture::Colors::Full)
{
    return std::make_shared<const Picture>(size, std::move(draw), colors);
}

} // namespace quorave
