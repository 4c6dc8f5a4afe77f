/*
 * Blurs an image with running sums, so the cost per pixel does not grow with the radius. Rows and
 * columns go through the same line routine, which differs only in the step between pixels, and one
 * scratch buffer serves them all.
 */
#include "ui/Blur.h"

#include <QImage>

#include <vector>

namespace quorave {

namespace {

// One box blur of a line of pixels of four 8-bit channels, `step` pixels
// apart, through a scratch line; pixels beyond the ends count as clear.
void blurLine(uchar *first, int count, int step, int radius, std::vector<uchar> &scratch)
{
    const int window = 2 * radius + 1;
    scratch.assign(std::size_t(count) * 4, 0);
    for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int i = 0; i < radius && i < count; ++i)
            sum += first[std::size_t(i) * step * 4 + c];
        for (int i = 0; i < count; ++i) {
            const int entering = i + radius;
            const int leaving = i - radius - 1;
            if (entering < count)
                sum += first[std::size_t(entering) * step * 4 + c];
            if (leaving >= 0)
                sum -= first[std::size_t(leaving) * step * 4 + c];
            // Kept apart from the line, because the original values are still to be subtracted as
            // they leave the window.
            scratch[std::size_t(i) * 4 + c] = uchar(sum / window);
        }
    }
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 4; ++c)
            first[std::size_t(i) * step * 4 + c] = scratch[std::size_t(i) * 4 + c];
    }
}

} // namespace

void blur(QImage &image, int radius)
{
    if (radius < 1 || image.isNull())
        return;
    Q_ASSERT(image.format() == QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    // In pixels, as the step down a column is.
    const int stride = int(image.bytesPerLine() / 4);
    std::vector<uchar> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            blurLine(image.scanLine(y), width, 1, radius, scratch);
        for (int x = 0; x < width; ++x)
            blurLine(image.bits() + std::size_t(x) * 4, height, stride, radius, scratch);
    }
}

} // namespace quorave
