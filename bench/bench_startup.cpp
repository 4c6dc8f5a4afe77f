// Start-up cost: from the program's first line to the course window shown,
// then to the main window shown after the confirm button, and the resident
// memory with the main window up. Run on the platform to be measured, e.g.
//   xvfb-run -a ./build/release/bench/bench_startup
#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "courses/CourseWindow.h"
#include "catalogue/RandomSource.h"
#include "game/Beeper.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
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

    QElapsedTimer confirm;
    confirm.start();
    navigator.courseWindow().findChild<QPushButton *>(QStringLiteral("Command5"))->click();
    if (!QTest::qWaitForWindowExposed(navigator.mainWindow()))
        return 1;
    const double mainShown = confirm.nsecsElapsed() / 1e6;

    std::printf("platform            %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("course window shown %.1f ms after start\n", courseShown);
    std::printf("main window shown   %.1f ms after the confirm press\n", mainShown);
    std::printf("resident memory     %ld KiB with the main window shown\n", residentKiB());
    return 0;
}
