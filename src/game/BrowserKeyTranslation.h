#pragma once

#include <QEvent>
#include <QString>
#include <QtGlobal>

#include <string_view>

namespace quorave {

// A KeyboardEvent of a web page, as far as the game needs it.
struct BrowserKey {
    bool press = true;     // keydown; false for keyup
    std::string_view code; // the physical key ("KeyA", "IntlRo" ...)
    QString key;           // what it means ("a", "Enter", "Process" ...)
    int location = 0;      // 3 on the numeric keypad
    bool repeat = false;   // a held key's repeated keydown
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;
};

// The key event the game gets for it, as a desktop's window system would
// give it: Qt's key and text, the physical key as the scan code
// (webScanCode), and the repeat mark.
struct TranslatedKey {
    QEvent::Type type = QEvent::KeyPress;
    int qtKey = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    quint32 scanCode = 0;
    bool autoRepeat = false;
};

TranslatedKey translateBrowserKey(const BrowserKey &key);

// Whether the page lets the browser act on the key as well (F5 reloads, F11
// goes full screen, F12 opens the developer tools); every other key is the
// game's alone: Space does not scroll, Backspace does not go back, Tab does
// not leave the game and F3 does not search the page.
bool browserKeepsKey(const BrowserKey &key);

// Whether the key is a shortcut for the browser and the page's clipboard
// (Control, Alt or Meta held): those are left as they come.
bool isBrowserShortcut(const BrowserKey &key);

} // namespace quorave
