#pragma once

#include <QList>
#include <QWidget>

namespace quorave {

// A dotted rectangle, white and black by turns so that it shows on any
// face, laid over whichever of the given widgets has the keyboard focus,
// inside its edges. Labels show no focus of their own, and a style's focus
// on a dark button can be faint. It takes no clicks.
class FocusMark final : public QWidget
{
    Q_OBJECT
public:
    // The widgets share `parent`, in which the mark lies over them.
    FocusMark(QWidget *parent, const QList<QWidget *> &marked);

    // The widget the mark lies over, or null while none of them has the focus.
    QWidget *markedWidget() const { return isVisible() ? m_over : nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void focusChanged(QWidget *now);

    QList<QWidget *> m_marked;
    QWidget *m_over = nullptr;
};

} // namespace quorave
