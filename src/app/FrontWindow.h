#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace quorave {

// Keeps the window that has taken the input from the disabled main window
// (the course or the settings window) in front of it. Such a window is
// transient for the main window, so the window manager never stacks the
// main window over it; and activating the main window, by a click on it for
// example, hands the activation on to that window, as a modal dialog would.
// Neither window is modal: the main window is disabled by hand and its
// timers run on.
class FrontWindow final : public QObject
{
    Q_OBJECT
public:
    explicit FrontWindow(QWidget &main);

    // `window` opens over the main window from now on. The window manager
    // reads the transient parent when a window is shown.
    void adopt(QWidget &window);

    // The window that has the input now, or none.
    void setOpen(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bringForward();

    QWidget &m_main;
    QPointer<QWidget> m_open;
};

} // namespace quorave
