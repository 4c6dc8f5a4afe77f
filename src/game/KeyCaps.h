#pragma once

#include "game/ScanCodes.h"

#include <QString>
#include <QtGlobal>

#include <string_view>
#include <vector>

namespace quorave {

// What a key cap of the on-screen keyboard does.
enum class CapKind {
    Character,   // "0".."9", "A".."Z": lit while held
    Punctuation, // beeps when its key comes up
    Action,      // BS, Enter and the Space bar: lit while held
    Inert,       // decoration
};

// One cap of the on-screen keyboard: the label `Label<number>`, in twips
// within the keyboard frame.
struct KeyCap {
    int number;
    std::u16string_view caption;
    int left;
    int top;
    int width;
    int height;
    CapKind kind;
    bool smallFont;
    unsigned back; // initial back colour, &H00BBGGRR&

    QString captionText() const { return QString::fromUtf16(caption.data(), qsizetype(caption.size())); }
};

namespace keycaps {
inline constexpr int count = 66;
inline constexpr int backspace = 50;
inline constexpr int enter = 51;
inline constexpr int space = 60;

inline constexpr unsigned lightGrey = 0xC0C0C0;
inline constexpr unsigned lightBlue = 0xFFC0C0;
inline constexpr unsigned lightYellow = 0xC0FFFF;
inline constexpr unsigned lightPink = 0xFFC0FF;
} // namespace keycaps

// The 66 caps, ordered by number (Label1 first).
const std::vector<KeyCap> &keyCaps();

// The cap of the key with this native scan code (nativeScanCodes(): keys
// placed as on a Japanese keyboard), or 0 for a key that has no cap to
// react.
int capForScanCode(quint32 scanCode);
// The same by the scan codes of `table`.
int capForScanCode(quint32 scanCode, ScanCodeTable table);

// The Qt key of the key that types `key` unshifted on a Japanese layout
// ("!" is typed by 1): what tells keys apart where there is no scan code,
// whether Shift comes up before or after the key.
int unshiftedQtKey(int key);

// The cap of a key known only by its Qt key, for platforms that give no
// scan code. Keypad keys other than Enter have no cap. Shifted symbols of
// a Japanese layout count as their unshifted key.
int capForQtKey(int key, bool keypad);

} // namespace quorave
