#include "ui/KeyboardNavigation.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

#include <cstdlib>
#include <limits>

namespace quorave {

namespace {

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool isPressKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

KeyboardNavigation::KeyboardNavigation(QWidget *window, const QList<QWidget *> &stops)
    : QObject(window)
    , m_window(window)
    , m_stops(stops)
{
    for (qsizetype i = 0; i < m_stops.size(); ++i) {
        QWidget *stop = m_stops.at(i);
        stop->setFocusPolicy(Qt::StrongFocus);
        stop->installEventFilter(this);
        if (i > 0)
            QWidget::setTabOrder(m_stops.at(i - 1), stop);
    }
    m_window->installEventFilter(this);
}

QWidget *KeyboardNavigation::neighbour(const QWidget *from, int arrowKey) const
{
    const auto centreOf = [this](const QWidget *w) { return w->mapTo(m_window, w->rect().center()); };
    const QPoint origin = centreOf(from);
    QWidget *nearest = nullptr;
    int nearestScore = std::numeric_limits<int>::max();
    for (QWidget *stop : m_stops) {
        if (stop == from || !stop->isEnabled() || !stop->isVisibleTo(m_window))
            continue;
        const QPoint d = centreOf(stop) - origin;
        int along = 0;
        int across = 0;
        switch (arrowKey) {
        case Qt::Key_Right:
            along = d.x();
            across = d.y();
            break;
        case Qt::Key_Left:
            along = -d.x();
            across = d.y();
            break;
        case Qt::Key_Down:
            along = d.y();
            across = d.x();
            break;
        case Qt::Key_Up:
            along = -d.y();
            across = d.x();
            break;
        default:
            return nullptr;
        }
        if (along <= 0 || std::abs(across) > along)
            continue;
        // Straight on is nearer than the same distance off to the side.
        const int score = along + 2 * std::abs(across);
        if (score < nearestScore) {
            nearestScore = score;
            nearest = stop;
        }
    }
    return nearest;
}

bool KeyboardNavigation::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_window) {
        // Styles draw the focus only once the keyboard has moved it; this
        // window is worked from the keyboard from the moment it opens.
        if (type == QEvent::Show)
            m_window->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
    auto *stop = static_cast<QWidget *>(watched);
    if (type == QEvent::FocusOut) {
        // Losing the focus drops a held press, so the key coming up later does not act.
        if (m_pressed == stop)
            m_pressed = nullptr;
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    // Keypad keys carry KeypadModifier, so it alone is ignored; with Shift, Ctrl or Alt held the
    // key is left to the widget.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (isArrow(key.key())) {
        if (type == QEvent::KeyPress) {
            if (QWidget *next = neighbour(stop, key.key()))
                moveFocus(next);
        }
        // Swallowed on release too, and where no neighbour exists, so the widget does not act on
        // the arrow itself.
        return true;
    }
    if (isPressKey(key.key()))
        return pressKey(stop, type, key.isAutoRepeat());
    return false;
}

bool KeyboardNavigation::pressKey(QWidget *stop, QEvent::Type type, bool autoRepeat)
{
    // A held key acts once, when it finally comes up.
    if (autoRepeat)
        return true;
    auto *button = qobject_cast<QAbstractButton *>(stop);
    if (type == QEvent::KeyPress) {
        m_pressed = stop;
        if (button)
            button->setDown(true);
        return true;
    }
    const bool pressedHere = m_pressed == stop;
    // Cleared before the click or signal below, so whatever they set off finds no press pending.
    m_pressed = nullptr;
    if (!pressedHere)
        return true;
    if (button) {
        button->setDown(false);
        button->click();
    } else {
        Q_EMIT activated(stop);
    }
    return true;
}

void KeyboardNavigation::moveFocus(QWidget *to)
{
    m_window->setAttribute(Qt::WA_KeyboardFocusChange);
    to->setFocus(Qt::TabFocusReason);
}

} // namespace quorave
