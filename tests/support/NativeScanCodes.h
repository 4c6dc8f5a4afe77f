#pragma once

#include "game/WebKeys.h"

#include <QtGlobal>

#include <array>

// The native scan codes the window system gives for the keys the tests
// press (QKeyEvent::nativeScanCode()), keys placed as on a Japanese
// keyboard: the same tests then press the same physical keys wherever they
// run.
namespace quorave::testing::scan {

#if defined(Q_OS_WIN)
// Set-1 scan codes, 0x100 added for the extended keys.
inline constexpr quint32 digit1 = 0x02;
inline constexpr quint32 digit2 = 0x03;
inline constexpr quint32 digit0 = 0x0B;
inline constexpr quint32 minus = 0x0C;
inline constexpr quint32 caret = 0x0D;
inline constexpr quint32 yen = 0x7D;
inline constexpr quint32 backspace = 0x0E;
inline constexpr quint32 tab = 0x0F;
inline constexpr quint32 w = 0x11;
inline constexpr quint32 at = 0x1A;
inline constexpr quint32 bracketLeft = 0x1B;
inline constexpr quint32 enter = 0x1C;
inline constexpr quint32 controlLeft = 0x1D;
inline constexpr quint32 a = 0x1E;
inline constexpr quint32 s = 0x1F;
inline constexpr quint32 j = 0x24;
inline constexpr quint32 semicolon = 0x27;
inline constexpr quint32 colon = 0x28;
inline constexpr quint32 shiftLeft = 0x2A;
inline constexpr quint32 bracketRight = 0x2B;
inline constexpr quint32 b = 0x30;
inline constexpr quint32 m = 0x32;
inline constexpr quint32 comma = 0x33;
inline constexpr quint32 period = 0x34;
inline constexpr quint32 slash = 0x35;
inline constexpr quint32 space = 0x39;
inline constexpr quint32 ro = 0x73;
inline constexpr quint32 keypad1 = 0x4F;
inline constexpr quint32 keypad2 = 0x50;
inline constexpr quint32 keypad5 = 0x4C;
inline constexpr quint32 keypadEnter = 0x11C;
// F1 .. F12.
inline constexpr std::array<quint32, 12> functionKeys = {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40,
                                                         0x41, 0x42, 0x43, 0x44, 0x57, 0x58};
#elif defined(Q_OS_WASM)
// A web page's keys: their places in the table of KeyboardEvent.code values.
inline constexpr quint32 digit1 = webScanCode("Digit1");
inline constexpr quint32 digit2 = webScanCode("Digit2");
inline constexpr quint32 digit0 = webScanCode("Digit0");
inline constexpr quint32 minus = webScanCode("Minus");
inline constexpr quint32 caret = webScanCode("Equal");
inline constexpr quint32 yen = webScanCode("IntlYen");
inline constexpr quint32 backspace = webScanCode("Backspace");
inline constexpr quint32 tab = webScanCode("Tab");
inline constexpr quint32 w = webScanCode("KeyW");
inline constexpr quint32 at = webScanCode("BracketLeft");
inline constexpr quint32 bracketLeft = webScanCode("BracketRight");
inline constexpr quint32 enter = webScanCode("Enter");
inline constexpr quint32 controlLeft = webScanCode("ControlLeft");
inline constexpr quint32 a = webScanCode("KeyA");
inline constexpr quint32 s = webScanCode("KeyS");
inline constexpr quint32 j = webScanCode("KeyJ");
inline constexpr quint32 semicolon = webScanCode("Semicolon");
inline constexpr quint32 colon = webScanCode("Quote");
inline constexpr quint32 shiftLeft = webScanCode("ShiftLeft");
inline constexpr quint32 bracketRight = webScanCode("Backslash");
inline constexpr quint32 b = webScanCode("KeyB");
inline constexpr quint32 m = webScanCode("KeyM");
inline constexpr quint32 comma = webScanCode("Comma");
inline constexpr quint32 period = webScanCode("Period");
inline constexpr quint32 slash = webScanCode("Slash");
inline constexpr quint32 space = webScanCode("Space");
inline constexpr quint32 ro = webScanCode("IntlRo");
inline constexpr quint32 keypad1 = webScanCode("Numpad1");
inline constexpr quint32 keypad2 = webScanCode("Numpad2");
inline constexpr quint32 keypad5 = webScanCode("Numpad5");
inline constexpr quint32 keypadEnter = webScanCode("NumpadEnter");
// F1 .. F12.
inline constexpr std::array<quint32, 12> functionKeys = {webScanCode("F1"),  webScanCode("F2"),  webScanCode("F3"),
                                                         webScanCode("F4"),  webScanCode("F5"),  webScanCode("F6"),
                                                         webScanCode("F7"),  webScanCode("F8"),  webScanCode("F9"),
                                                         webScanCode("F10"), webScanCode("F11"), webScanCode("F12")};
#else
// X keycodes (evdev code plus 8), as X11 and Wayland give them.
inline constexpr quint32 digit1 = 10;
inline constexpr quint32 digit2 = 11;
inline constexpr quint32 digit0 = 19;
inline constexpr quint32 minus = 20;
inline constexpr quint32 caret = 21;
inline constexpr quint32 yen = 132;
inline constexpr quint32 backspace = 22;
inline constexpr quint32 tab = 23;
inline constexpr quint32 w = 25;
inline constexpr quint32 at = 34;
inline constexpr quint32 bracketLeft = 35;
inline constexpr quint32 enter = 36;
inline constexpr quint32 controlLeft = 37;
inline constexpr quint32 a = 38;
inline constexpr quint32 s = 39;
inline constexpr quint32 j = 44;
inline constexpr quint32 semicolon = 47;
inline constexpr quint32 colon = 48;
inline constexpr quint32 shiftLeft = 50;
inline constexpr quint32 bracketRight = 51;
inline constexpr quint32 b = 56;
inline constexpr quint32 m = 58;
inline constexpr quint32 comma = 59;
inline constexpr quint32 period = 60;
inline constexpr quint32 slash = 61;
inline constexpr quint32 space = 65;
inline constexpr quint32 ro = 97;
inline constexpr quint32 keypad1 = 87;
inline constexpr quint32 keypad2 = 88;
inline constexpr quint32 keypad5 = 84;
inline constexpr quint32 keypadEnter = 104;
// F1 .. F12.
inline constexpr std::array<quint32, 12> functionKeys = {67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 95, 96};
#endif

// The index is the key's number less one. Look keys up in the array and don't count up from F1:
// the codes jump after F10, so with X keycodes F11 is 95, not 67 + 10 = 77.
inline constexpr quint32 f2 = functionKeys[1];
inline constexpr quint32 f3 = functionKeys[2];
inline constexpr quint32 f5 = functionKeys[4];

} // namespace quorave::testing::scan
