#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace quorave::testing {

// Keys as the window system hands them to a window, named: "Tab",
// "Backtab" (Shift+Tab), "Left", "Right", "Up", "Down", "Space", "Return",
// "Enter" (the keypad's) and "Escape". A bare name is pressed and
// released; "+Return" is only pressed, "-Return" only released, and
// "*Return" is a press repeated by a key held down.
inline void sendKeyStep(QWidget *window, QString step)
{
    struct Named {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    static const Named keys[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier},         {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier},
        {"Left", Qt::Key_Left, Qt::NoModifier},       {"Right", Qt::Key_Right, Qt::NoModifier},
        {"Up", Qt::Key_Up, Qt::NoModifier},           {"Down", Qt::Key_Down, Qt::NoModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},     {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier}, {"Escape", Qt::Key_Escape, Qt::NoModifier},
    };
    QChar how;
    if (step.startsWith(u'+') || step.startsWith(u'-') || step.startsWith(u'*')) {
        how = step.front();
        step.remove(0, 1);
    }
    for (const Named &named : keys) {
        if (step != QLatin1String(named.name))
            continue;
        QWindow *native = window->windowHandle();
        if (how == u'*') {
            QKeyEvent repeat(QEvent::KeyPress, named.key, named.modifiers, QString(), true);
            QApplication::sendEvent(native, &repeat);
        } else {
            if (how != u'-')
                QTest::keyPress(native, named.key, named.modifiers);
            if (how != u'+')
                QTest::keyRelease(native, named.key, named.modifiers);
        }
        return;
    }
    qFatal("no key named %s", qPrintable(step));
}

// The object name of the widget that has the window's focus, or "none".
inline QString focusName(const QWidget *window)
{
    const QWidget *focus = window->focusWidget();
    return focus ? focus->objectName() : QStringLiteral("none");
}

} // namespace quorave::testing
