#pragma once

#include <QRect>

#include <cmath>

namespace quorave {

// Places and sizes are given in twips; the windows are laid out at
// 15 twips to a pixel (96 dots per inch).
inline constexpr int twipsPerPixel = 15;

constexpr int px(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace quorave
