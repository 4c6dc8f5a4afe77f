#include "game/ScanCodes.h"

namespace quorave {

namespace {

// A Japanese keyboard's keys by Windows scan code. 変換 (0x79), 無変換
// (0x7B), かな (0x70) and 半角/全角 (0x29) have caps that are decoration
// only; the keypad's digits (0x47..0x53) and the extended keys that share
// their codes (arrows, Home ...) have none.
constexpr ScanCodeRun windowsKeys[] = {
    {0x02, u"1234567890-^"}, // 1..0, minus, ^
    {0x0E, u"\b"},           // Backspace
    {0x10, u"QWERTYUIOP@["}, // Q..P, @, [
    {0x1C, u"\r"},           // Enter
    {0x1E, u"ASDFGHJKL;:"},  // A..L, ;, :
    {0x2B, u"]ZXCVBNM,./"},  // ] (US backslash), Z..M, comma, period, slash
    {0x39, u" "},            // Space
    {0x73, u"_"},            // ろ, right of slash
    {0x7D, u"\\"},           // ¥, right of ^
    {0x11C, u"\r"},          // keypad Enter: Enter, extended
};

} // namespace

ScanCodeTable windowsScanCodes()
{
    return windowsKeys;
}

} // namespace quorave
