// Build-time renderer of the game's icon for the desktop's icon theme: the
// same drawing as the window icon, as PNGs at the theme's sizes and as SVG.
//
// Usage: quorave_render_icon NAME THEME_DIR SIZE...
// writes THEME_DIR/<SIZE>x<SIZE>/apps/NAME.png for each size and
// THEME_DIR/scalable/apps/NAME.svg.

#include "ui/GameIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <cstdio>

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

bool writePng(const QString &path, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    quorave::paintGameIcon(painter, side);
    painter.end();
    return image.save(path, "PNG");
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
    if (args.size() < 3)
        return fail(QStringLiteral("usage: quorave_render_icon NAME THEME_DIR SIZE..."));
    const QString &name = args.at(0);
    const QString &themeDir = args.at(1);
    if (!isPlainIconName(name))
        return fail(QStringLiteral("not a plain icon name: ") + name);

    for (const QString &sizeText : args.mid(2)) {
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
