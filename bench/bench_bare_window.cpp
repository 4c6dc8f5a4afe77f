// The floor for showing any window of the main window's size on this
// display: a bare Qt window, empty or holding N plain labels, from show()
// to exposed, after the fonts are loaded. Compare with bench_startup's
// confirm figure in the same run, e.g.
//   xvfb-run -a ./build/release/bench/bench_bare_window 0
//   xvfb-run -a ./build/release/bench/bench_bare_window 250
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int labels = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;

    // A first window loads the fonts and the platform's window machinery.
    QLabel first(QStringLiteral("0123456789"));
    first.show();
    if (!QTest::qWaitForWindowExposed(&first))
        return 1;
    QTest::qWait(200);

    QElapsedTimer clock;
    clock.start();
    QWidget window;
    window.resize(591, 367);
    for (int i = 0; i < labels; ++i) {
        auto *label = new QLabel(QString::number(i % 10), &window);
        label->setGeometry((i % 25) * 23, (i / 25) * 20, 20, 18);
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    std::printf("bare window with %d labels shown %.1f ms after its creation\n", labels, clock.nsecsElapsed() / 1e6);
    return 0;
}
