#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "courses/CoursePictures.h"
#include "courses/CourseWindow.h"
#include "support/GameWindowFixture.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"
#include "ui/TextPicture.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace quorave;
using namespace quorave::testing;

Q_DECLARE_METATYPE(quorave::Course)

// The windows at the scale they run at (QT_SCALE_FACTOR, or the screen's
// own ratio): every picture drawn in code is drawn at the window's device
// pixel ratio, the same logical size at full resolution.
class TestWindowScaling : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void coursePicturesAtTheWindowRatio();
    void courseButtonsAtTheWindowRatio_data();
    void courseButtonsAtTheWindowRatio();
    void mainWindowPicturesAtTheWindowRatio();
    void questionLineIsStraight();
    void redrawnOnAScreenOfAnotherRatio();
};

namespace {

// Whether `part` stands somewhere in `whole`, pixel for pixel.
bool contains(const QImage &whole, const QImage &part)
{
    const QImage w = whole.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage p = part.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int top = 0; top + p.height() <= w.height(); ++top) {
        for (int left = 0; left + p.width() <= w.width(); ++left) {
            bool same = true;
            for (int y = 0; same && y < p.height(); ++y) {
                const auto *a = reinterpret_cast<const QRgb *>(w.constScanLine(top + y)) + left;
                const auto *b = reinterpret_cast<const QRgb *>(p.constScanLine(y));
                same = std::equal(b, b + p.width(), a);
            }
            if (same)
                return true;
        }
    }
    return false;
}

// The top-left corner of a grab that the picture covers.
QImage pictureArea(const QPixmap &grab, const QPixmap &picture)
{
    return grab.toImage().copy(QRect(QPoint(), picture.size())).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage opaque(const QPixmap &picture)
{
    return picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

qreal ratioOf(QWidget *window)
{
    return window->windowHandle()->devicePixelRatio();
}

} // namespace

void TestWindowScaling::initTestCase()
{
    installFontSubstitutes();
    qInfo("device pixel ratio %g", qApp->devicePixelRatio());
}

void TestWindowScaling::coursePicturesAtTheWindowRatio()
{
    CourseWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const qreal ratio = ratioOf(&w);
    for (Course course : {Course::S, Course::A, Course::B, Course::C}) {
        w.chooseCourse(course);
        auto *box = w.picture();
        const QPixmap grab = box->grab();
        QCOMPARE(grab.devicePixelRatio(), ratio);
        const QPixmap drawn = box->picture()->pixmap(ratio);
        QCOMPARE(drawn.size(), (QSizeF(100, 100) * ratio).toSize());
        QCOMPARE(pictureArea(grab, drawn), opaque(drawn));
    }
}

void TestWindowScaling::courseButtonsAtTheWindowRatio_data()
{
    QTest::addColumn<Course>("course");
    QTest::addColumn<QString>("button");
    QTest::newRow("s") << Course::S << "Command1";
    QTest::newRow("a") << Course::A << "Command2";
    QTest::newRow("b") << Course::B << "Command3";
    QTest::newRow("c") << Course::C << "Command4";
}

void TestWindowScaling::courseButtonsAtTheWindowRatio()
{
    QFETCH(Course, course);
    QFETCH(QString, button);
    CourseWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const qreal ratio = ratioOf(&w);
    auto *b = w.findChild<QPushButton *>(button);
    const QPixmap words = rankButtonPicture(course)->pixmap(ratio);
    QCOMPARE(words.devicePixelRatio(), ratio);
    // Asked at the ratio, the icon gives the words drawn at it. (Where the
    // drawing rounds up to whole device pixels the icon states its ratio
    // from the pixel count, a hair above.)
    QImage shown = b->icon().pixmap(b->iconSize(), ratio).toImage();
    QVERIFY(qAbs(shown.devicePixelRatio() - ratio) < 0.05);
    shown.setDevicePixelRatio(ratio);
    QCOMPARE(shown, words.toImage());
    // At a whole ratio the button shows its words pixel for pixel, not an
    // enlargement of a smaller drawing. (At 1.25 or 1.5 a centred picture
    // may start between two device pixels.)
    if (ratio == std::floor(ratio))
        QVERIFY(contains(b->grab().toImage(), words.toImage()));
}

void TestWindowScaling::mainWindowPicturesAtTheWindowRatio()
{
    GameWindowFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    const qreal ratio = ratioOf(&f.form());

    auto *panel = f.find<PictureBox>("Picture1");
    const QPixmap desktop = panel->picture()->pixmap(ratio);
    QCOMPARE(desktop.size(), (QSizeF(435, 192) * ratio).toSize());
    // The labels over the picture are hidden here: the picture alone shows.
    const QImage grab = panel->grab().toImage();
    const QImage corner = grab.copy(QRect(QPoint(), (QSizeF(8, 150) * ratio).toSize()));
    QCOMPARE(corner, desktop.toImage().convertToFormat(grab.format()).copy(corner.rect()));

    const struct {
        const char *button;
        const char16_t *words;
        QSize size;
    } buttons[] = {{"Command1", u"入力設定", {47, 11}}, {"Command2", u"レベル設定", {50, 11}}};
    for (const auto &entry : buttons) {
        const QPixmap words = textPicture(QString::fromUtf16(entry.words), entry.size, pictureYellow)->pixmap(ratio);
        auto *b = f.find<QPushButton>(entry.button);
        QCOMPARE(b->iconSize(), entry.size);
        const QPixmap shown = b->icon().pixmap(entry.size, ratio);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(shown.toImage(), words.toImage());
    }

    const QPixmap icon = f.form().windowIcon().pixmap(QSize(32, 32), ratio);
    QCOMPARE(icon.size(), (QSizeF(32, 32) * ratio).toSize());
    QCOMPARE(icon.devicePixelRatio(), ratio);
}

// The line under the question number: its pixels lie in the same rows all
// along its width, at whatever scale.
void TestWindowScaling::questionLineIsStraight()
{
    GameWindowFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    const qreal ratio = ratioOf(&f.form());
    QWidget *line = f.find<QWidget>("Line1");
    QCOMPARE(line->height(), 1);
    auto *panel = f.find<PictureBox>("Picture1");
    const QImage grab = panel->grab().toImage();
    const QRect place = line->geometry();
    const int top = int((place.top() - 3) * ratio);
    const int bottom = int((place.bottom() + 4) * ratio);
    auto whiteRows = [&](int x) {
        QList<int> rows;
        for (int y = std::max(0, top); y < std::min(grab.height(), bottom); ++y) {
            const QColor c = grab.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
                rows << y;
        }
        return rows;
    };
    const int first = int(std::ceil(place.left() * ratio));
    const int last = int((place.right() + 1) * ratio) - 1;
    const QList<int> rows = whiteRows(first);
    QVERIFY(!rows.isEmpty());
    QVERIFY2(rows.size() <= std::ceil(ratio), qPrintable(QString::number(rows.size())));
    for (int x = first; x <= last; ++x)
        QCOMPARE(whiteRows(x), rows);
}

// Moved to a screen of another ratio, a window draws its pictures anew at
// that ratio. Runs where the platform offers two such screens.
void TestWindowScaling::redrawnOnAScreenOfAnotherRatio()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
        QSKIP("needs two screens of different ratios");
    CourseWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (QScreen *screen : screens) {
        w.move(screen->geometry().topLeft() + QPoint(40, 40));
        w.windowHandle()->setScreen(screen);
        QTRY_COMPARE(ratioOf(&w), screen->devicePixelRatio());
        const qreal ratio = screen->devicePixelRatio();
        const QPixmap grab = w.picture()->grab();
        QCOMPARE(grab.devicePixelRatio(), ratio);
        const QPixmap drawn = w.picture()->picture()->pixmap(ratio);
        QCOMPARE(pictureArea(grab, drawn), opaque(drawn));
        const QPixmap words = rankButtonPicture(Course::S)->pixmap(ratio);
        QVERIFY(contains(w.findChild<QPushButton *>(QStringLiteral("Command1"))->grab().toImage(), words.toImage()));
    }
}

QTEST_MAIN(TestWindowScaling)
#include "tst_window_scaling.moc"
