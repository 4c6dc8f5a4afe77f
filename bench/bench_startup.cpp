// Start-up cost: from the program's first line to the course window shown
// and to its pictures painted, then from the confirm button to the main
// window shown and painted, and the resident memory with the main window
// up. Run on the platform and at the scale to be measured, e.g.
//   xvfb-run -a ./build/release/bench/bench_startup
//   QT_SCALE_FACTOR=2 xvfb-run -a ./build/release/bench/bench_startup
#include "ResidentMemory.h"
#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "catalogue/RandomSource.h"
#include "courses/CourseWindow.h"
#include "game/Beeper.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {
// Handles events until the picture box has drawn its picture.
bool waitForPainted(const quorave::PictureBox *box)
{
    QElapsedTimer limit;
    limit.start();
    while (box->picture()->drawCount() == 0) {
        if (limit.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
// The confirm press, until the main window is shown and painted. A function
// of its own, so that a profiler can be told to look at this part alone:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*confirmAndShowMain*' ...
[[gnu::noinline]] bool confirmAndShowMain(quorave::Navigator &navigator, double &shown, double &painted)
{
    QElapsedTimer confirm;
    confirm.start();
    navigator.courseWindow().findChild<QPushButton *>(QStringLiteral("Command5"))->click();
    if (!QTest::qWaitForWindowExposed(navigator.mainWindow()))
        return false;
    shown = confirm.nsecsElapsed() / 1e6;
    if (!waitForPainted(navigator.mainWindow()->findChild<quorave::PictureBox *>(QStringLiteral("Picture1"))))
        return false;
    painted = confirm.nsecsElapsed() / 1e6;
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    quorave::installFontSubstitutes();
    quorave::SystemBeeper beeper;
    quorave::TimeOfDayRandom random;
    quorave::SpellingStore spellings;
    quorave::Navigator navigator(beeper, random, spellings);
    navigator.start();
    if (!QTest::qWaitForWindowExposed(&navigator.courseWindow()))
        return 1;
    const double courseShown = clock.nsecsElapsed() / 1e6;
    if (!waitForPainted(navigator.courseWindow().picture()))
        return 1;
    const double coursePainted = clock.nsecsElapsed() / 1e6;

    // The player takes a moment to choose: idle time the game may use.
    QTest::qWait(200);
    double mainShown = 0;
    double mainPainted = 0;
    if (!confirmAndShowMain(navigator, mainShown, mainPainted))
        return 1;

    std::printf("platform              %s, device pixel ratio %g\n", qPrintable(QGuiApplication::platformName()),
                navigator.mainWindow()->devicePixelRatioF());
    std::printf("course window shown   %.1f ms after start\n", courseShown);
    std::printf("course window painted %.1f ms after start\n", coursePainted);
    std::printf("main window shown     %.1f ms after the confirm press\n", mainShown);
    std::printf("main window painted   %.1f ms after the confirm press\n", mainPainted);
    std::printf("resident memory       %ld KiB with the main window shown\n", residentKiB());
    return 0;
}
