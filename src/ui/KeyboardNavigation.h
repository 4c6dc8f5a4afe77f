#pragma once

#include <QEvent>
#include <QList>
#include <QObject>

class QWidget;

namespace quorave {

// Lets the player work a window from the keyboard alone. The focus moves
// among the window's stops with Tab and Shift+Tab, in the order given and
// round again, and with the arrow keys, to the nearest stop in the arrow's
// direction. Space or Enter presses the focused stop as a mouse click does:
// the key going down holds it, the key coming up acts. A button is clicked;
// any other stop is reported through `activated`.
class KeyboardNavigation final : public QObject
{
    Q_OBJECT
public:
    KeyboardNavigation(QWidget *window, const QList<QWidget *> &stops);

    // The stop an arrow key leads to from `from`: the nearest one within 45
    // degrees of the arrow's direction, or null where there is none.
    QWidget *neighbour(const QWidget *from, int arrowKey) const;

Q_SIGNALS:
    void activated(QWidget *stop);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool pressKey(QWidget *stop, QEvent::Type type, bool autoRepeat);
    void moveFocus(QWidget *to);

    QWidget *m_window;
    QList<QWidget *> m_stops;
    // The stop that Space or Enter went down on, until it comes up.
    QWidget *m_pressed = nullptr;
};

} // namespace quorave
