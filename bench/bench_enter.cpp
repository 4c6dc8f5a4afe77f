// The cost of one press of Enter that solves a sentence (judging, drawing
// the next sentence, the labels and the score), and of its release.
//   QT_QPA_PLATFORM=offscreen ./build/release/bench/bench_enter
#include "speech/GameSpeech.h"
#include "support/GameWindowFixture.h"
#include "support/NativeScanCodes.h"
#include "ui/Fonts.h"

#include <QElapsedTimer>

#include <cstdio>

using namespace quorave::testing;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quorave::installFontSubstitutes();
    GameWindowFixture f;
    // As the game runs it: with what a screen reader would be told.
    quorave::GameSpeech speech(f.form(), f.game());
    f.startGame();
    QWindow *window = f.form().windowHandle();

    constexpr int rounds = 20000;
    qint64 pressNs = 0;
    qint64 releaseNs = 0;
    QElapsedTimer clock;
    for (int i = 0; i < rounds; ++i) {
        // Keep the game running: never let it reach its end.
        if (f.counters().solvedCount >= 5)
            f.game().counters().solvedCount = 0;
        f.typeTarget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, scan::enter, 0, 0, QStringLiteral("\r"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, scan::enter, 0, 0, QStringLiteral("\r"));
        clock.start();
        QApplication::sendEvent(window, &press);
        pressNs += clock.nsecsElapsed();
        clock.start();
        QApplication::sendEvent(window, &release);
        f.settle(); // the release acts without waiting for a repeat's press
        releaseNs += clock.nsecsElapsed();
    }
    std::printf("solving press of Enter: %.2f us\n", pressNs / 1e3 / rounds);
    std::printf("release of Enter:       %.2f us\n", releaseNs / 1e3 / rounds);
    std::printf("(%d rounds, %d sentences solved)\n", rounds, rounds);
    return 0;
}
