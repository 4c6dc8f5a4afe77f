// How the stopwatch keeps time with the wall clock: runs a game for the
// given seconds (60 by default) and compares the stopwatch with the clock.
//   QT_QPA_PLATFORM=offscreen ./build/release/bench/bench_drift [seconds]
#include "support/GameWindowFixture.h"

#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>

using namespace quorave::testing;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    GameWindowFixture f;
    f.game().onArmingTick();
    f.press(Qt::Key_Space);

    QElapsedTimer wall;
    QEventLoop loop;
    // Stop halfway between two ticks, so the count due is unambiguous.
    QTimer::singleShot(seconds * 1000 + 50, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    wall.start();
    f.release(Qt::Key_Space); // the game start enables the stopwatch
    loop.exec();
    const double elapsed = wall.nsecsElapsed() / 1e9;

    const auto &c = f.counters();
    const double stopwatch =
        c.tenMinutes * 600.0 + c.minutes * 60.0 + c.tenSeconds * 10.0 + c.seconds + c.tenths / 10.0;
    // The stopwatch counts whole tenths: by the wall clock it is due
    // floor(elapsed / 0.1) ticks.
    const int due = int(elapsed * 10);
    const int counted = int(stopwatch * 10 + 0.5);
    std::printf("wall clock %.3f s, stopwatch %.1f s (%d ticks, %d due), drift %+.1f s\n", elapsed, stopwatch, counted,
                due, (counted - due) / 10.0);
    return 0;
}
