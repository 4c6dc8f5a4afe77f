#pragma once

#include "app/MainWindow.h"
#include "catalogue/SentenceDraw.h"
#include "catalogue/SpellingStore.h"
#include "support/CountingBeeper.h"
#include "support/FakeRandom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace quorave::testing {

// A main window on the offscreen platform with counted beeps, forced draws
// and ticks delivered by hand.
class GameWindowFixture
{
public:
    GameWindowFixture()
        : GameWindowFixture(beeper)
    {}
    // The game's beeps go to `gameBeeper` instead of being counted.
    explicit GameWindowFixture(Beeper &gameBeeper)
        : window(std::make_unique<MainWindow>(GameServices{gameBeeper, random, course, spellings}))
    {
        window->show();
        window->activateWindow();
    }

    MainWindow &form() { return *window; }
    GameController &game() { return window->game(); }
    const GameCounters &counters() { return game().counters(); }

    template<typename T = QLabel>
    T *find(const char *name)
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QLabel *label(const char *name) { return find<QLabel>(name); }
    QString caption(const char *name) { return label(name)->text(); }
    QLineEdit *answer() { return find<QLineEdit>("Text1"); }
    QPushButton *okButton() { return find<QPushButton>("Label77"); }
    QString score() { return caption("tokuten"); }
    QColor answerColor() { return answer()->palette().color(QPalette::Text); }

    // A key as the window system delivers it: to the native window first.
    // A release acts once it is known not to be part of a held key's
    // repeat; these helpers wait that out at once (see settle()).
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyPress(window->windowHandle(), key, modifiers);
    }
    void release(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyRelease(window->windowHandle(), key, modifiers);
        settle();
    }
    void click(Qt::Key key)
    {
        press(key);
        release(key);
    }
    // A key event with a native scan code or auto-repeat, which QTest's own
    // events cannot carry.
    void sendKey(QEvent::Type type, int key, quint32 scanCode, bool autoRepeat = false,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = QString())
    {
        QKeyEvent event(type, key, modifiers, scanCode, 0, 0, text, autoRepeat);
        QApplication::sendEvent(window->windowHandle(), &event);
        if (type == QEvent::KeyRelease)
            settle();
    }
    // A key event with the window system's timestamp, left to the main
    // window to pair with what follows.
    void sendKeyAt(quint64 timestamp, QEvent::Type type, int key, quint32 scanCode, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, QString(), autoRepeat);
        event.setTimestamp(timestamp);
        QApplication::sendEvent(window->windowHandle(), &event);
    }
    // The time a release waits for the press that would make it part of a
    // held key's repeat is over: a release still waiting acts now.
    void settle() { window->keys().settle(); }

    // The arming timer's tick, then Space pressed and released. The
    // stopwatch is stopped afterwards: tests deliver its ticks by hand.
    // Beeps are counted from here on.
    void startGame()
    {
        game().onArmingTick();
        click(Qt::Key_Space);
        game().stopwatchTimer()->stop();
        beeper.take();
    }

    // Queues the draw of a course c slot.
    void forceSlot(int slot, int slotCount = 42) { random.forceSlot(slot, slotCount); }

    // Types the target on screen into the answer box.
    void typeTarget() { answer()->setText(caption("Label78")); }

    // Lap row 1..5, or 6 for the final row, as shown: "00,12,05".
    QString lapRow(int row)
    {
        const auto *box = window->findChild<QWidget *>(QStringLiteral("Picture%1").arg(row + 1));
        QList<QLabel *> labels = box->findChildren<QLabel *>();
        std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
        QString text;
        for (const QLabel *label : std::as_const(labels))
            text += label->text();
        return text;
    }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            game().onStopwatchTick();
    }

    CountingBeeper beeper;
    FakeRandom random;
    FixedCourse course;
    SpellingStore spellings;
    std::unique_ptr<MainWindow> window;
};

} // namespace quorave::testing
