#include "app/InputMethods.h"
#include "app/WaylandTextInput.h"

#include <QList>
#include <QtGlobal>

namespace quorave {

namespace {

// Qt's own text-input-method protocol and the three zwp_text_input
// versions: Qt picks one of those the compositor offers.
constexpr const char *textInputManagers[] = {
    "qt_text_input_method_manager_v1",
    "zwp_text_input_manager_v1",
    "zwp_text_input_manager_v2",
    "zwp_text_input_manager_v3",
};

} // namespace

QByteArray withTextInputDisabled(const QByteArray &disabled)
{
    QList<QByteArray> names;
    const QList<QByteArray> listed = disabled.split(',');
    for (const QByteArray &name : listed) {
        if (!name.trimmed().isEmpty())
            names << name.trimmed();
    }
    for (const char *manager : textInputManagers) {
        if (!names.contains(manager))
            names << manager;
    }
    return names.join(',');
}

void keepInputMethodsOut()
{
    // Qt 6.7's text-input-v3 sends "enable" as soon as the compositor gives
    // the window the keyboard, and the answer box's first update commits
    // it: an input method then takes every key (a Japanese one composing
    // kana from the romaji) although the box declines input methods. So
    // the game binds no text-input protocol at all; with none bound, Qt's
    // Wayland plugin makes no input context. The list is read when the
    // plugin connects, hence before the application object; Qt reads it
    // from 6.6 on, and Qt 6.4 to 6.6 speak no protocol that ignores the
    // box's choice. An input method plugin chosen by QT_IM_MODULE (ibus,
    // fcitx) talks to its server instead, and honours the box's choice.
    // The game starts no other program, so nothing else inherits it.
    qputenv("QT_WAYLAND_DISABLED_INTERFACES", withTextInputDisabled(qgetenv("QT_WAYLAND_DISABLED_INTERFACES")));
}

} // namespace quorave
