#include "ui/EnabledLook.h"

#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace quorave {

namespace {

// Whether a widget is disabled only because a window or widget around it
// is: such a widget is drawn as if enabled.
bool disabledOnlyByAncestor(const QWidget *widget)
{
    return widget && !widget->isEnabled() && !widget->testAttribute(Qt::WA_ForceDisabled);
}

// Draws the window's buttons and line edits with the state and colours
// their own enabled state gives, whatever their window's: a widget disabled
// itself gets the usual disabled colours of `look`.
class EnabledLookStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    explicit EnabledLookStyle(const QPalette &look)
        : m_look(look)
    {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        withOwnLook(option, widget,
                    [&](const QStyleOption *own) { QProxyStyle::drawPrimitive(element, own, painter, widget); });
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        withOwnLook(option, widget,
                    [&](const QStyleOption *own) { QProxyStyle::drawControl(element, own, painter, widget); });
    }

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled || m_drawingEnabled, text, textRole);
    }

private:
    template<typename Draw>
    void withOwnLook(const QStyleOption *option, const QWidget *widget, Draw draw) const
    {
        if (!option || !widget || widget->isEnabled()) {
            draw(option);
            return;
        }
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
            drawWith(*button, widget, draw);
        else if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option))
            drawWith(*frame, widget, draw);
        else
            draw(option);
    }

    template<typename Option, typename Draw>
    void drawWith(Option own, const QWidget *widget, Draw draw) const
    {
        if (disabledOnlyByAncestor(widget)) {
            own.state |= State_Enabled;
            own.palette.setCurrentColorGroup(QPalette::Inactive);
            const bool wasDrawingEnabled = m_drawingEnabled;
            m_drawingEnabled = true;
            draw(&own);
            m_drawingEnabled = wasDrawingEnabled;
            return;
        }
        // Disabled itself: the usual disabled colours, but for those the
        // widget sets itself (the answer box's red or black text).
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = QPalette::ColorRole(role);
            if (r == QPalette::NoRole || ownsRole(widget, r))
                continue;
            own.palette.setBrush(QPalette::Disabled, r, m_look.brush(QPalette::Disabled, r));
        }
        draw(&own);
    }

    // Whether the widget's colour for this role differs from its window's.
    static bool ownsRole(const QWidget *widget, QPalette::ColorRole role)
    {
        return widget->palette().brush(QPalette::Active, role)
            != widget->window()->palette().brush(QPalette::Active, role);
    }

    QPalette m_look;
    mutable bool m_drawingEnabled = false;
};

} // namespace

void keepEnabledLookWhenDisabled(QWidget *window)
{
    const QPalette look = window->palette();

    // Plain widgets (labels, frames, pictures) paint with their palette's
    // current colours alone: the window's disabled colours become those
    // it has when inactive.
    QPalette palette = look;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        if (r != QPalette::NoRole)
            palette.setBrush(QPalette::Disabled, r, look.brush(QPalette::Inactive, r));
    }
    window->setPalette(palette);

    // Buttons and line edits also draw by their state: a style of their own.
    auto *style = new EnabledLookStyle(look);
    style->setParent(window);
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->inherits("QAbstractButton") || child->inherits("QLineEdit"))
            child->setStyle(style);
    }
}

} // namespace quorave

#include "EnabledLook.moc"
