#pragma once

#include <QObject>

namespace quorave {

// The part of a window manager a web page lacks: each top-level window the
// game has not placed itself appears centred in the page, as the course and
// main windows are; a window shown gets the keyboard, as a desktop gives it
// to a new window; and every shown window is centred again when the page
// changes size, so that none is left out of sight.
class PageWindows final : public QObject
{
    Q_OBJECT
public:
    explicit PageWindows(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void recentre();
};

} // namespace quorave
