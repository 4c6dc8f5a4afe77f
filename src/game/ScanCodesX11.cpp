#include "game/ScanCodes.h"

namespace quorave {

namespace {

// A Japanese keyboard's keys by X keycode.
constexpr ScanCodeRun x11Keys[] = {
    {10, u"1234567890-^"}, // 1..0, minus, ^
    {22, u"\b"},           // BackSpace
    {24, u"QWERTYUIOP@["}, // Q..P, @, [
    {36, u"\r"},           // Return
    {38, u"ASDFGHJKL;:"},  // A..L, ;, :
    {51, u"]ZXCVBNM,./"},  // ] (US backslash), Z..M, comma, period, slash
    {65, u" "},            // space
    {97, u"_"},            // ro, right of slash
    {104, u"\r"},          // keypad Enter
    {132, u"\\"},          // yen, right of ^
};

} // namespace

ScanCodeTable x11ScanCodes()
{
    return x11Keys;
}

} // namespace quorave
