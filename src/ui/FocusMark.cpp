/*
 * Lays one transparent child widget over whichever marked widget has the focus, moving it as the
 * application's focus changes and hiding it otherwise.
 */
#include "ui/FocusMark.h"

#include <QApplication>
#include <QPainter>

namespace quorave {

namespace {
// Far enough inside to stay clear of a two-pixel border drawn at the edge.
constexpr int inset = 3;
} // namespace

FocusMark::FocusMark(QWidget *parent, const QList<QWidget *> &marked)
    : QWidget(parent)
    , m_marked(marked)
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
}

void FocusMark::focusChanged(QWidget *now)
{
    if (!m_marked.contains(now)) {
        hide();
        return;
    }
    m_over = now;
    // mapTo needs the mark's parent to be an ancestor of the marked widget.
    setGeometry(QRect(now->mapTo(parentWidget(), QPoint()), now->size()));
    raise();
    show();
}

void FocusMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // drawRect reaches one pixel past the width, hence the extra 1: on a widget 40 wide the frame
    // covers 3 to 36, leaving 3 pixels clear on both sides.
    const QRect mark = rect().adjusted(inset, inset, -inset - 1, -inset - 1);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(mark);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(mark);
}

} // namespace quorave
