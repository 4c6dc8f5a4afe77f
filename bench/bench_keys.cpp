// Cost of one key press and one key release in the main window, keyboard
// panel and game included: the time to hand the event to the window, and
// the time to paint what it changed.
//
//   bench_keys [--system-beep] [count]
//
// With --system-beep the real bell is asked for (run under an X server,
// e.g. xvfb-run, for that to mean anything); otherwise beeps are counted.

#include "app/MainWindow.h"
#include "catalogue/SentenceDraw.h"
#include "catalogue/SpellingStore.h"
#include "game/Beeper.h"
#include "speech/GameSpeech.h"
#include "support/CountingBeeper.h"
#include "support/FakeRandom.h"
#include "support/NativeScanCodes.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace quorave;
using Clock = std::chrono::steady_clock;

namespace {

struct Figure {
    const char *what;
    double handle = 0; // microseconds, summed
    double paint = 0;
};

double micros(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

void timeKey(MainWindow &form, Figure &figure, QEvent::Type type, int key, quint32 scan, bool autoRepeat,
             const QString &text)
{
    QKeyEvent event(type, key, Qt::NoModifier, scan, 0, 0, text, autoRepeat);
    const auto t0 = Clock::now();
    QApplication::sendEvent(form.windowHandle(), &event);
    // A release acts at once here, not after waiting for a repeat's press.
    if (type == QEvent::KeyRelease)
        form.keys().settle();
    const auto t1 = Clock::now();
    QApplication::processEvents();
    const auto t2 = Clock::now();
    figure.handle += micros(t0, t1);
    figure.paint += micros(t1, t2);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutes();

    bool systemBeep = false;
    int count = 20000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--system-beep") == 0)
            systemBeep = true;
        else
            count = std::max(1, std::atoi(argv[i]));
    }

    testing::CountingBeeper counting;
    SystemBeeper system;
    Beeper &beeper = systemBeep ? static_cast<Beeper &>(system) : counting;
    testing::FakeRandom random;
    FixedCourse course;
    SpellingStore spellings;
    MainWindow form(GameServices{beeper, random, course, spellings});
    // As the game runs it: with what a screen reader would be told.
    GameSpeech speech(form, form.game());
    form.show();
    QApplication::processEvents();

    const QString a = QStringLiteral("a");
    const QString comma = QStringLiteral(",");
    Figure press{"press of A (beep, cap turns red)"};
    Figure repeat{"repeat of held A (X11 release+press, beep)"};
    Figure release{"release of A (cap back to button face)"};
    Figure punctuation{"release of , (beep, cap to button face)"};
    Figure other{"press of , (nothing)"};
    for (int i = 0; i < count; ++i) {
        timeKey(form, press, QEvent::KeyPress, Qt::Key_A, testing::scan::a, false, a);
        // X11 repeats a held key as an auto-repeat release and press.
        timeKey(form, repeat, QEvent::KeyRelease, Qt::Key_A, testing::scan::a, true, a);
        timeKey(form, repeat, QEvent::KeyPress, Qt::Key_A, testing::scan::a, true, a);
        timeKey(form, release, QEvent::KeyRelease, Qt::Key_A, testing::scan::a, false, a);
        timeKey(form, other, QEvent::KeyPress, Qt::Key_Comma, testing::scan::comma, false, comma);
        timeKey(form, punctuation, QEvent::KeyRelease, Qt::Key_Comma, testing::scan::comma, false, comma);
    }

    std::printf("platform %s, %s beep, %d rounds\n", qPrintable(QGuiApplication::platformName()),
                systemBeep ? "system" : "counted", count);
    std::printf("%-44s %12s %12s\n", "microseconds per event", "handling", "painting");
    for (const Figure *f : {&press, &repeat, &release, &other, &punctuation})
        std::printf("%-44s %12.2f %12.2f\n", f->what, f->handle / count, f->paint / count);
    if (!systemBeep)
        std::printf("beeps counted: %d (expected %d)\n", counting.count, 3 * count);
    return 0;
}
