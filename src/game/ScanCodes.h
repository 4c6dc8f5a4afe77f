#pragma once

#include <QtGlobal>

#include <span>
#include <string_view>

namespace quorave {

// Keys with caps, by the scan codes a window system gives for them: a run
// of consecutive codes, one character of `keys` each. The character names
// the key's cap by its caption ("A", "@", "\\" ...); '\b' is BS, '\r' Enter
// and ' ' the Space bar. A key in no run has no cap to react.
struct ScanCodeRun {
    quint32 first;
    std::u16string_view keys;
};
using ScanCodeTable = std::span<const ScanCodeRun>;

// Linux (X11 and Wayland alike): the X keycode, evdev code plus 8.
ScanCodeTable x11ScanCodes();
// Windows: the set-1 scan code, plus 0x100 for an extended (E0) key, as Qt
// passes the key message's bits 16 to 24.
ScanCodeTable windowsScanCodes();
// A web page: the key's place in the table of KeyboardEvent.code values
// (WebKeys.h), counted from 1.
ScanCodeTable webScanCodes();

// The codes of the window system the game is built for; empty where they
// are not known, and keys are told by their Qt key alone.
ScanCodeTable nativeScanCodes();

} // namespace quorave
