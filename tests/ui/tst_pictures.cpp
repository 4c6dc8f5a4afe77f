#include "ui/Fonts.h"
#include "ui/Picture.h"
#include "ui/PictureBox.h"
#include "ui/PictureIcon.h"
#include "ui/TextPicture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

using namespace quorave;

// Pictures drawn in code: drawn once for each device pixel ratio, at full
// resolution, and shown the same by picture boxes and icons in any state.
class TestPictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void drawnAtTheRatioAsked_data();
    void drawnAtTheRatioAsked();
    void drawnOncePerRatio();
    void iconDrawsAtTheRatioInEveryMode_data();
    void iconDrawsAtTheRatioInEveryMode();
    void pictureBoxDrawsOnlyWhenShown();
    void fittingPixelSize_data();
    void fittingPixelSize();
};

namespace {

// A picture whose left half is red and right half blue, split on a
// half-pixel: at ratio 2 the split falls on a device pixel edge.
SharedPicture splitPicture(QSize size = QSize(9, 4))
{
    return makePicture(size, [size](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(0, 0, size.width() / 2.0, size.height()), Qt::red);
        p.fillRect(QRectF(size.width() / 2.0, 0, size.width() / 2.0, size.height()), Qt::blue);
    });
}

} // namespace

void TestPictures::initTestCase()
{
    installFontSubstitutes();
}

void TestPictures::drawnAtTheRatioAsked_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("1") << 1.0 << QSize(9, 4);
    QTest::newRow("1.25") << 1.25 << QSize(12, 5);
    QTest::newRow("1.5") << 1.5 << QSize(14, 6);
    QTest::newRow("2") << 2.0 << QSize(18, 8);
    QTest::newRow("3") << 3.0 << QSize(27, 12);
}

void TestPictures::drawnAtTheRatioAsked()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    const SharedPicture picture = splitPicture();
    const QPixmap drawn = picture->pixmap(ratio);
    QCOMPARE(drawn.size(), pixels);
    QCOMPARE(drawn.devicePixelRatio(), ratio);
    if (ratio == 2.0) {
        // Drawn at full resolution, not enlarged: the split at 4.5 logical
        // pixels is a clean edge between device pixels 8 and 9, which no
        // enlargement of the 1x drawing can give.
        const QImage image = drawn.toImage();
        QCOMPARE(image.pixelColor(8, 1), QColor(Qt::red));
        QCOMPARE(image.pixelColor(9, 1), QColor(Qt::blue));
    }
}

void TestPictures::drawnOncePerRatio()
{
    const SharedPicture picture = splitPicture();
    QCOMPARE(picture->drawCount(), 0);
    const QPixmap first = picture->pixmap(2);
    QCOMPARE(picture->pixmap(2).cacheKey(), first.cacheKey());
    QCOMPARE(picture->drawCount(), 1);
    picture->pixmap(1);
    picture->pixmap(2);
    QCOMPARE(picture->drawCount(), 2);
}

void TestPictures::iconDrawsAtTheRatioInEveryMode_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::newRow("1 normal") << 1.0 << QIcon::Normal;
    QTest::newRow("2 normal") << 2.0 << QIcon::Normal;
    QTest::newRow("2 disabled") << 2.0 << QIcon::Disabled;
    QTest::newRow("3 active") << 3.0 << QIcon::Active;
    QTest::newRow("1.5 disabled") << 1.5 << QIcon::Disabled;
}

void TestPictures::iconDrawsAtTheRatioInEveryMode()
{
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);
    const SharedPicture picture = splitPicture(QSize(10, 4));
    const QIcon icon = pictureIcon(picture);
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(10, 4)});
    const QPixmap shown = icon.pixmap(QSize(10, 4), ratio, mode);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    // A disabled icon is not greyed: the very pixels of the picture.
    QCOMPARE(shown.toImage(), picture->pixmap(ratio).toImage());
}

void TestPictures::pictureBoxDrawsOnlyWhenShown()
{
    const SharedPicture picture = splitPicture();
    PictureBox hidden;
    hidden.setPicture(picture);
    hidden.resize(20, 10);
    QCoreApplication::processEvents();
    QCOMPARE(picture->drawCount(), 0);

    PictureBox shown;
    shown.setPicture(picture);
    shown.resize(20, 10);
    shown.setEnabled(false);
    const QImage grab = shown.grab().toImage();
    QCOMPARE(picture->drawCount(), 1);
    // Disabled or not, the picture shows as drawn, from the top-left corner.
    QCOMPARE(grab.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(grab.pixelColor(8, 3), QColor(Qt::blue));
}

void TestPictures::fittingPixelSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::newRow("入力設定") << QStringLiteral("入力設定") << QSize(47, 11);
    QTest::newRow("レベル設定") << QStringLiteral("レベル設定") << QSize(50, 11);
    QTest::newRow("ランクS") << QStringLiteral("ランクS") << QSize(53, 12);
    QTest::newRow("ランクB") << QStringLiteral("ランクB") << QSize(55, 13);
    QTest::newRow("roomy") << QStringLiteral("OK") << QSize(80, 10);
    QTest::newRow("too long for any size") << QStringLiteral("ランクランクランクランク") << QSize(20, 12);
}

// The size found by measuring once and scaling is the size a step-by-step
// search from the largest finds: the largest that fits.
void TestPictures::fittingPixelSize()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFont font = pictureFont();
    int expected = size.height() + 2;
    for (; expected > 6; --expected) {
        font.setPixelSize(expected);
        if (QFontMetricsF(font).horizontalAdvance(text) <= size.width())
            break;
    }
    QCOMPARE(quorave::fittingPixelSize(font, text, size), expected);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
