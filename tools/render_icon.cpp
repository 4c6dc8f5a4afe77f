// Build-time renderer of the game's icon for the desktop's icon theme: the
// same drawing as the window icon, as PNGs at the theme's sizes and as SVG;
// and for Windows, as one .ico file with an image for each size.
//
// Usage: quorave_render_icon NAME THEME_DIR SIZE...
// writes THEME_DIR/<SIZE>x<SIZE>/apps/NAME.png for each size and
// THEME_DIR/scalable/apps/NAME.svg.
//        quorave_render_icon --ico FILE SIZE...
// writes FILE, sizes up to 256.

#include "ui/GameIcon.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <cstdio>
#include <utility>

namespace {

constexpr int largestSize = 1024;

int fail(const QString &message)
{
    std::fprintf(stderr, "quorave_render_icon: %s\n", qPrintable(message));
    return 1;
}

// The name becomes part of a file name: a plain icon name, never a path.
bool isPlainIconName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
    return plain.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

QString preparedPath(const QString &themeDir, const QString &sizeDir, const QString &fileName)
{
    const QString dir = themeDir + QLatin1Char('/') + sizeDir + QStringLiteral("/apps");
    if (!QDir().mkpath(dir))
        return QString();
    return dir + QLatin1Char('/') + fileName;
}

QImage iconImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    quorave::paintGameIcon(painter, side);
    painter.end();
    return image;
}

bool writePng(const QString &path, int side)
{
    return iconImage(side).save(path, "PNG");
}

constexpr int largestIcoSize = 256;

// An .ico image as Windows' own icons store it: a 32-bit bitmap with its
// transparency mask, bottom row first, below 256 px; a PNG at 256 px.
QByteArray icoImage(int side)
{
    const QImage image = iconImage(side).convertToFormat(QImage::Format_ARGB32);
    QByteArray data;
    if (side == largestIcoSize) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return data;
    }
    const int maskStride = (side + 31) / 32 * 4;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // BITMAPINFOHEADER; the height counts the mask's rows too.
    out << quint32(40) << qint32(side) << qint32(2 * side) << quint16(1) << quint16(32) << quint32(0)
        << quint32(side * side * 4 + side * maskStride) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = side - 1; y >= 0; --y) {
        // Blue, green, red, alpha: ARGB32 as it lies in memory.
        out.writeRawData(reinterpret_cast<const char *>(image.constScanLine(y)), side * 4);
    }
    for (int y = side - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < side; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), maskStride);
    }
    return data;
}

bool writeIco(const QString &path, const QList<int> &sides)
{
    QList<QByteArray> images;
    for (int side : sides)
        images << icoImage(side);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(sides.size());
    quint32 offset = 6 + 16 * quint32(sides.size());
    for (qsizetype i = 0; i < sides.size(); ++i) {
        // A size of 256 is written as 0.
        const quint8 side = quint8(sides[i] % largestIcoSize);
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(images[i].size())
            << offset;
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : std::as_const(images))
        out.writeRawData(image.constData(), int(image.size()));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
}

int renderIco(const QStringList &args)
{
    const QString &path = args.at(0);
    QList<int> sides;
    const QStringList sizes = args.mid(1);
    for (const QString &sizeText : sizes) {
        bool ok = false;
        const int side = sizeText.toInt(&ok);
        if (!ok || side < 1 || side > largestIcoSize)
            return fail(QStringLiteral("not an .ico size: ") + sizeText);
        sides << side;
    }
    if (!writeIco(path, sides))
        return fail(QStringLiteral("cannot write ") + path);
    return 0;
}

bool writeSvg(const QString &path)
{
    // Drawn on the 32-unit design grid; the view box alone gives the size,
    // so the file scales freely.
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setViewBox(QRectF(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("QUORAVE"));
    svg.setDescription(QStringLiteral("A key cap with a red Q"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    quorave::paintGameIcon(painter, 32);
    return painter.end();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() >= 3 && args.at(0) == QStringLiteral("--ico"))
        return renderIco(args.mid(1));
    if (args.size() < 3)
        return fail(QStringLiteral("usage: quorave_render_icon NAME THEME_DIR SIZE... | --ico FILE SIZE..."));
    const QString &name = args.at(0);
    const QString &themeDir = args.at(1);
    if (!isPlainIconName(name))
        return fail(QStringLiteral("not a plain icon name: ") + name);

    const QStringList sizes = args.mid(2);
    for (const QString &sizeText : sizes) {
        bool ok = false;
        const int side = sizeText.toInt(&ok);
        if (!ok || side < 1 || side > largestSize)
            return fail(QStringLiteral("not an icon size: ") + sizeText);
        const QString sizeDir = QStringLiteral("%1x%1").arg(side);
        const QString path = preparedPath(themeDir, sizeDir, name + QStringLiteral(".png"));
        if (path.isEmpty() || !writePng(path, side))
            return fail(QStringLiteral("cannot write the %1 px icon").arg(side));
    }
    const QString svgPath = preparedPath(themeDir, QStringLiteral("scalable"), name + QStringLiteral(".svg"));
    if (svgPath.isEmpty() || !writeSvg(svgPath))
        return fail(QStringLiteral("cannot write the scalable icon"));
    return 0;
}
