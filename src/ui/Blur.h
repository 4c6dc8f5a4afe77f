#pragma once

class QImage;

namespace quorave {

// Softens a premultiplied ARGB32 image in place: three box blurs of the given
// radius in pixels, across then down, which come close to a Gaussian blur.
void blur(QImage &image, int radius);

} // namespace quorave
