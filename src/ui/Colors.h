#pragma once

#include <QColor>

namespace quorave {

// Colours are written as &H00BBGGRR& values: red in the lowest byte.
inline QColor bgr(unsigned value)
{
    return QColor::fromRgb(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

namespace colors {
inline constexpr unsigned red = 0x0000FF;
inline constexpr unsigned black = 0x000000;
inline constexpr unsigned white = 0xFFFFFF;
inline constexpr unsigned darkGrey = 0x404040;
inline constexpr unsigned lightGrey = 0xC0C0C0;
inline constexpr unsigned blue = 0xFF0000;
} // namespace colors

} // namespace quorave
