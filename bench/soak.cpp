// Endless play: solves N sentences by typing each target key by key into
// the main window and pressing OK, and prints the resident memory at the
// start, after a warm-up and at the end. Memory should stay flat.
//
//   QT_QPA_PLATFORM=offscreen ./build/bench/bench/soak [sentences] [warm-up] [s|a|b|c] [--enter]
//
// Defaults: 10000 sentences, 1000 of them warm-up, course s (the longest
// sentences). With --enter, Enter solves instead of OK and whole games are
// played, Space starting each one.
#include "ResidentMemory.h"
#include "app/MainWindow.h"
#include "catalogue/RandomSource.h"
#include "catalogue/SentenceDraw.h"
#include "catalogue/SpellingStore.h"
#include "support/CountingBeeper.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <cstring>

using namespace quorave;

namespace {

// Key events as a keyboard gives them: each with its own, later timestamp,
// to the main window's native window first.
class Keyboard
{
public:
    explicit Keyboard(MainWindow &form)
        : m_form(form)
    {}

    void stroke(int key, const QString &text)
    {
        send(QEvent::KeyPress, key, text);
        send(QEvent::KeyRelease, key, text);
    }

    // A moment passes: a release waiting to be told from a key's repeat
    // acts, as it would before the player reads the screen.
    void pause() { m_form.keys().settle(); }

    void type(const QString &text)
    {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            const int key = (u >= u'a' && u <= u'z') ? Qt::Key_A + (u - u'a') : int(u);
            stroke(key, QString(c));
        }
    }

private:
    void send(QEvent::Type type, int key, const QString &text)
    {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        event.setTimestamp(m_clock += 20);
        QApplication::sendEvent(m_form.windowHandle(), &event);
    }

    MainWindow &m_form;
    quint64 m_clock = 0;
};

std::optional<Course> courseNamed(const char *name)
{
    switch (name[0]) {
    case 's':
        return Course::S;
    case 'a':
        return Course::A;
    case 'b':
        return Course::B;
    case 'c':
        return Course::C;
    default:
        return std::nullopt;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutes();

    int sentences = 10000;
    int warmUp = 1000;
    std::optional<Course> course = Course::S;
    bool byEnter = false;
    int number = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--enter") == 0)
            byEnter = true;
        else if (courseNamed(argv[i]) && std::strlen(argv[i]) == 1)
            course = courseNamed(argv[i]);
        else if (number++ == 0)
            sentences = std::max(1, std::atoi(argv[i]));
        else
            warmUp = std::max(0, std::atoi(argv[i]));
    }
    warmUp = std::min(warmUp, sentences);

    testing::CountingBeeper beeper;
    TimeOfDayRandom random;
    FixedCourse courses;
    courses.setCourse(course);
    SpellingStore spellings;
    MainWindow form(GameServices{beeper, random, courses, spellings});
    form.show();
    form.activateWindow();
    QApplication::processEvents();

    Keyboard keyboard(form);
    auto *target = form.findChild<QLabel *>(QStringLiteral("Label78"));
    auto *ok = form.findChild<QPushButton *>(QStringLiteral("Label77"));
    GameController &game = form.game();
    game.onArmingTick();
    const long atStart = residentKiB();

    long afterWarmUp = atStart;
    int solved = 0;
    for (int n = 0; n < sentences; ++n) {
        if (n == warmUp)
            afterWarmUp = residentKiB();
        if (game.counters().waitingForStart == flagTrue) {
            keyboard.stroke(Qt::Key_Space, QStringLiteral(" "));
            keyboard.pause();
        }
        keyboard.type(target->text());
        const int before = game.counters().solvedCount;
        if (byEnter) {
            keyboard.stroke(Qt::Key_Return, QStringLiteral("\r"));
            keyboard.pause();
        } else {
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        solved += game.counters().solvedCount != before;
        QApplication::processEvents();
    }
    keyboard.pause();
    QApplication::processEvents();
    const long atEnd = residentKiB();

    const int measured = sentences - warmUp;
    std::printf("platform %s, course %c, %d sentences solved by %s, %d of them warm-up\n",
                qPrintable(QGuiApplication::platformName()), "sabc"[int(*course)], sentences, byEnter ? "Enter" : "OK",
                warmUp);
    std::printf("resident memory at start      %8ld KiB\n", atStart);
    std::printf("resident memory after warm-up %8ld KiB\n", afterWarmUp);
    std::printf("resident memory at the end    %8ld KiB\n", atEnd);
    if (measured > 0)
        std::printf("growth after warm-up          %8.1f KiB per 1000 sentences\n",
                    (atEnd - afterWarmUp) * 1000.0 / measured);
    std::printf("sentences solved %d, beeps %d\n", solved, beeper.count);
    return 0;
}
