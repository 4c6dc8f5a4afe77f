#pragma once

#include <QList>
#include <QWidget>

namespace quorave {

// A dotted rectangle laid over whichever of the given widgets has the
// keyboard focus, inside its edges, for widgets that show no focus of their
// own (labels). It takes no clicks.
class FocusMark final : public QWidget
{
    Q_OBJECT
public:
    // The widgets share `parent`, in which the mark lies over them.
    FocusMark(QWidget *parent, const QList<QWidget *> &marked, const QColor &color);

    // The widget the mark lies over, or null while none of them has the focus.
    QWidget *markedWidget() const { return isVisible() ? m_over : nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void focusChanged(QWidget *now);

    QList<QWidget *> m_marked;
    QColor m_color;
    QWidget *m_over = nullptr;
};

} // namespace quorave
