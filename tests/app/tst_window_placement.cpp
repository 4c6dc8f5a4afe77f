#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/WindowPlacement.h"
#include "courses/CourseWindow.h"
#include "support/CountingBeeper.h"
#include "support/FakeRandom.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

using namespace quorave;
using namespace quorave::testing;

// Where the course and main windows first appear: centred on the screen's
// available area, but never with the title bar or the top-left corner off
// it. CTest runs this on screens of several sizes and scales, and under
// Wayland, where the compositor places windows and the game leaves it be.
class TestWindowPlacement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void centredPlace_data();
    void centredPlace();
    void windowsOnThisScreen();
    void leftToTheCompositorQuietly();
};

void TestWindowPlacement::centredPlace_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");

    QTest::newRow("fits: centred") << QSize(351, 211) << QRect(0, 0, 800, 800) << QPoint(224, 294);
    QTest::newRow("fits under a top panel") << QSize(351, 211) << QRect(0, 32, 1280, 992) << QPoint(464, 422);
    QTest::newRow("fits exactly") << QSize(640, 480) << QRect(0, 0, 640, 480) << QPoint(0, 0);
    QTest::newRow("too wide: left edge, centred down") << QSize(772, 396) << QRect(0, 0, 640, 480) << QPoint(0, 42);
    QTest::newRow("too tall: top edge, centred across") << QSize(400, 600) << QRect(0, 0, 640, 480) << QPoint(120, 0);
    QTest::newRow("too big both ways") << QSize(1777, 1105) << QRect(0, 0, 1280, 1024) << QPoint(0, 0);
    QTest::newRow("too big, under a top panel") << QSize(1777, 1105) << QRect(0, 32, 1280, 992) << QPoint(0, 32);
    QTest::newRow("too big, second screen") << QSize(1777, 1105) << QRect(1280, 0, 1024, 768) << QPoint(1280, 0);
    QTest::newRow("too wide, screen left of the first")
        << QSize(772, 396) << QRect(-640, 0, 640, 480) << QPoint(-640, 42);
}

void TestWindowPlacement::centredPlace()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);

    QCOMPARE(quorave::centredPlace(frame, available), topLeft);
}

namespace {

// Along one axis: centred where the frame fits, else from the area's start.
bool placedAlong(int frameStart, int frameLength, int areaStart, int areaLength)
{
    if (frameLength > areaLength)
        return frameStart == areaStart;
    const int twiceCentreOffset = (2 * frameStart + frameLength) - (2 * areaStart + areaLength);
    return std::abs(twiceCentreOffset) <= 2;
}

QString describe(QRect frame, QRect area)
{
    return QStringLiteral("frame %1,%2 %3x%4 on %5,%6 %7x%8")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

void checkPlaced(QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QString where = window->objectName() + u' ' + describe(frame, area);
    // The title bar and the top-left corner are on the screen.
    QVERIFY2(area.contains(frame.topLeft()), qPrintable(where));
    QVERIFY2(placedAlong(frame.x(), frame.width(), area.x(), area.width()), qPrintable(where));
    QVERIFY2(placedAlong(frame.y(), frame.height(), area.y(), area.height()), qPrintable(where));
}

} // namespace

void TestWindowPlacement::windowsOnThisScreen()
{
    if (windowSystemPlacesWindows())
        QSKIP("the window system places the windows");
    CountingBeeper beeper;
    FakeRandom random;
    SpellingStore spellings;
    Navigator navigator(beeper, random, spellings);
    navigator.start();
    checkPlaced(&navigator.courseWindow());
    if (QTest::currentTestFailed())
        return;

    QTest::mouseClick(navigator.courseWindow().findChild<QPushButton *>(QStringLiteral("Command5")), Qt::LeftButton);
    QVERIFY(navigator.mainWindow());
    checkPlaced(navigator.mainWindow());
    // Placing does not resize: the windows keep their own sizes.
    QCOMPARE(navigator.courseWindow().size(), QSize(351, 211));
    QCOMPARE(navigator.mainWindow()->size(), QSize(591, 367));
}

// Nothing complains that the game tried to place a window.
void TestWindowPlacement::leftToTheCompositorQuietly()
{
    if (!windowSystemPlacesWindows())
        QSKIP("the game places its windows here");
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    CountingBeeper beeper;
    FakeRandom random;
    SpellingStore spellings;
    Navigator navigator(beeper, random, spellings);
    navigator.start();
    QVERIFY(QTest::qWaitForWindowExposed(&navigator.courseWindow()));
    QTest::mouseClick(navigator.courseWindow().findChild<QPushButton *>(QStringLiteral("Command5")), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(navigator.mainWindow()));
    QVERIFY(!navigator.courseWindow().isVisible());
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
