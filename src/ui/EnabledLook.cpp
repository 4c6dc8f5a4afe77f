#include "ui/EnabledLook.h"

#include <QPalette>
#include <QWidget>

namespace quorave {

namespace {

// Sets every colour of the disabled group of `palette` from `group` of `from`.
void setDisabledColors(QPalette &palette, const QPalette &from, QPalette::ColorGroup group)
{
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        if (r == QPalette::NoRole)
            continue;
        palette.setBrush(QPalette::Disabled, r, from.brush(group, r));
    }
}

} // namespace

void keepEnabledLookWhenDisabled(QWidget *window)
{
    QPalette palette = window->palette();
    setDisabledColors(palette, palette, QPalette::Inactive);
    window->setPalette(palette);
}

void keepOwnDisabledLook(QWidget *widget, const QPalette &look)
{
    QPalette palette = widget->palette();
    setDisabledColors(palette, look, QPalette::Disabled);
    widget->setPalette(palette);
}

} // namespace quorave
