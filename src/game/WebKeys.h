#pragma once

#include <QtGlobal>

#include <string_view>

namespace quorave {

// A key as a web page knows it: KeyboardEvent.code, which names the
// physical key after its place on a US keyboard ("KeyA", "Minus" ...) whatever
// the layout; the cap it lights on the on-screen keyboard (named as in
// ScanCodeRun, 0 for none); and what it types under a Japanese layout,
// unshifted and with Shift (0 for nothing), for a key whose character the
// browser does not tell (an input method's "Process").
struct WebKey {
    std::string_view code;
    char16_t cap;
    char16_t plain;
    char16_t shifted;
};

// The keys of a Japanese keyboard. A key's place in the table, counted from
// 1, is the scan code the game gives it; keys the page does not know have 0.
// clang-format off
inline constexpr WebKey webKeys[] = {
    {"Digit1", u'1', u'1', u'!'},  {"Digit2", u'2', u'2', u'"'},  {"Digit3", u'3', u'3', u'#'},
    {"Digit4", u'4', u'4', u'$'},  {"Digit5", u'5', u'5', u'%'},  {"Digit6", u'6', u'6', u'&'},
    {"Digit7", u'7', u'7', u'\''}, {"Digit8", u'8', u'8', u'('},  {"Digit9", u'9', u'9', u')'},
    {"Digit0", u'0', u'0', 0},     {"Minus", u'-', u'-', u'='},   {"Equal", u'^', u'^', u'~'},
    {"IntlYen", u'\\', u'\\', u'|'},   // ¥, right of ^
    {"Backspace", u'\b', 0, 0},
    {"KeyQ", u'Q', u'q', u'Q'},    {"KeyW", u'W', u'w', u'W'},    {"KeyE", u'E', u'e', u'E'},
    {"KeyR", u'R', u'r', u'R'},    {"KeyT", u'T', u't', u'T'},    {"KeyY", u'Y', u'y', u'Y'},
    {"KeyU", u'U', u'u', u'U'},    {"KeyI", u'I', u'i', u'I'},    {"KeyO", u'O', u'o', u'O'},
    {"KeyP", u'P', u'p', u'P'},
    {"BracketLeft", u'@', u'@', u'`'},    // @, right of P
    {"BracketRight", u'[', u'[', u'{'},   // [
    {"Enter", u'\r', 0, 0},
    {"KeyA", u'A', u'a', u'A'},    {"KeyS", u'S', u's', u'S'},    {"KeyD", u'D', u'd', u'D'},
    {"KeyF", u'F', u'f', u'F'},    {"KeyG", u'G', u'g', u'G'},    {"KeyH", u'H', u'h', u'H'},
    {"KeyJ", u'J', u'j', u'J'},    {"KeyK", u'K', u'k', u'K'},    {"KeyL", u'L', u'l', u'L'},
    {"Semicolon", u';', u';', u'+'},
    {"Quote", u':', u':', u'*'},          // :, right of ;
    {"Backslash", u']', u']', u'}'},      // ], right of :
    {"KeyZ", u'Z', u'z', u'Z'},    {"KeyX", u'X', u'x', u'X'},    {"KeyC", u'C', u'c', u'C'},
    {"KeyV", u'V', u'v', u'V'},    {"KeyB", u'B', u'b', u'B'},    {"KeyN", u'N', u'n', u'N'},
    {"KeyM", u'M', u'm', u'M'},
    {"Comma", u',', u',', u'<'},   {"Period", u'.', u'.', u'>'},  {"Slash", u'/', u'/', u'?'},
    {"IntlRo", u'_', u'\\', u'_'},        // ろ, right of /
    {"Space", u' ', u' ', u' '},
    {"NumpadEnter", u'\r', 0, 0},
    // Keys without a cap that reacts.
    {"Tab", 0, 0, 0},           {"Escape", 0, 0, 0},        {"Backquote", 0, 0, 0},   // 半角/全角
    {"CapsLock", 0, 0, 0},      {"ShiftLeft", 0, 0, 0},     {"ShiftRight", 0, 0, 0},
    {"ControlLeft", 0, 0, 0},   {"ControlRight", 0, 0, 0},  {"AltLeft", 0, 0, 0},
    {"AltRight", 0, 0, 0},      {"MetaLeft", 0, 0, 0},      {"MetaRight", 0, 0, 0},
    {"ContextMenu", 0, 0, 0},   {"NonConvert", 0, 0, 0},    {"Convert", 0, 0, 0},
    {"KanaMode", 0, 0, 0},      {"Lang1", 0, 0, 0},         {"Lang2", 0, 0, 0},
    {"F1", 0, 0, 0},  {"F2", 0, 0, 0},  {"F3", 0, 0, 0},  {"F4", 0, 0, 0},  {"F5", 0, 0, 0},  {"F6", 0, 0, 0},
    {"F7", 0, 0, 0},  {"F8", 0, 0, 0},  {"F9", 0, 0, 0},  {"F10", 0, 0, 0}, {"F11", 0, 0, 0}, {"F12", 0, 0, 0},
    {"ArrowLeft", 0, 0, 0},     {"ArrowUp", 0, 0, 0},       {"ArrowRight", 0, 0, 0},  {"ArrowDown", 0, 0, 0},
    {"Insert", 0, 0, 0},        {"Delete", 0, 0, 0},        {"Home", 0, 0, 0},        {"End", 0, 0, 0},
    {"PageUp", 0, 0, 0},        {"PageDown", 0, 0, 0},
    {"NumLock", 0, 0, 0},       {"NumpadDivide", 0, 0, 0},  {"NumpadMultiply", 0, 0, 0},
    {"NumpadSubtract", 0, 0, 0}, {"NumpadAdd", 0, 0, 0},    {"NumpadDecimal", 0, 0, 0},
    {"Numpad0", 0, 0, 0}, {"Numpad1", 0, 0, 0}, {"Numpad2", 0, 0, 0}, {"Numpad3", 0, 0, 0}, {"Numpad4", 0, 0, 0},
    {"Numpad5", 0, 0, 0}, {"Numpad6", 0, 0, 0}, {"Numpad7", 0, 0, 0}, {"Numpad8", 0, 0, 0}, {"Numpad9", 0, 0, 0},
    {"PrintScreen", 0, 0, 0},   {"ScrollLock", 0, 0, 0},    {"Pause", 0, 0, 0},
};
// clang-format on

// The game's scan code of a KeyboardEvent.code; 0 for a key not in the table.
constexpr quint32 webScanCode(std::string_view code)
{
    for (std::size_t i = 0; i < std::size(webKeys); ++i) {
        if (webKeys[i].code == code)
            return quint32(i + 1);
    }
    return 0;
}

// The key with that scan code, or nullptr.
constexpr const WebKey *webKeyOf(quint32 scanCode)
{
    return scanCode >= 1 && scanCode <= std::size(webKeys) ? &webKeys[scanCode - 1] : nullptr;
}

} // namespace quorave
