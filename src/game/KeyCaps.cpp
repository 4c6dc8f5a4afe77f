#include "game/KeyCaps.h"

#include <qnamespace.h>

#include <array>
#include <string_view>

namespace quorave {

namespace {

using namespace keycaps;

constexpr int capSize = 255;
constexpr int capStep = 360;

// The character and punctuation caps of a row stand 360 twips apart; the
// caps of row r are numbered r, r + 4, r + 8, ... from left to right.
struct CapRun {
    int top;
    int firstLeft;
    std::u16string_view captions;
};

constexpr CapRun capRuns[] = {
    {240, 720, u"1234567890-^\\"},
    {600, 840, u"QWERTYUIOP@["},
    {960, 960, u"ASDFGHJKL;:]"},
    {1320, 1080, u"ZXCVBNM,./_"},
};

// The caption rows yield numbers 1 to 47 and 49, as the top row has thirteen caps and the bottom
// row eleven. These entries supply 48 and 50 to 66, so together they fill each slot exactly once.
constexpr KeyCap otherCaps[] = {
    {52, u"半角", 240, 240, 375, capSize, CapKind::Inert, true, lightYellow},
    {50, u"BS", 5640, 240, 375, capSize, CapKind::Action, false, lightGrey},
    {53, u"Tab", 240, 600, 495, capSize, CapKind::Inert, false, lightYellow},
    {51, u"　 Enter", 5520, 600, 495, 615, CapKind::Action, false, lightGrey},
    {54, u"英数", 240, 960, 615, capSize, CapKind::Inert, true, lightYellow},
    {55, u"Shift", 240, 1320, 735, capSize, CapKind::Inert, false, lightYellow},
    {48, u"Shift", 5280, 1320, 735, capSize, CapKind::Inert, false, lightYellow},
    {56, u"Ctrl", 240, 1680, 495, capSize, CapKind::Inert, false, lightPink},
    {57, u"", 840, 1680, 375, capSize, CapKind::Inert, false, lightPink},
    {58, u"Alt", 1320, 1680, 375, capSize, CapKind::Inert, false, lightPink},
    {59, u"無変", 1800, 1680, 495, capSize, CapKind::Inert, true, lightPink},
    {60, u"", 2400, 1680, 975, capSize, CapKind::Action, false, lightGrey},
    {61, u"変換", 3480, 1680, 495, capSize, CapKind::Inert, true, lightPink},
    {62, u"カナ", 4080, 1680, 375, capSize, CapKind::Inert, true, lightPink},
    {63, u"Alt", 4560, 1680, capSize, capSize, CapKind::Inert, false, lightPink},
    {64, u"", 4920, 1680, capSize, capSize, CapKind::Inert, false, lightPink},
    {65, u"", 5280, 1680, capSize, capSize, CapKind::Inert, false, lightPink},
    {66, u"Ctrl", 5640, 1680, 375, capSize, CapKind::Inert, false, lightPink},
};

std::vector<KeyCap> buildCaps()
{
    std::vector<KeyCap> caps(count);
    for (int row = 0; row < int(std::size(capRuns)); ++row) {
        const CapRun &run = capRuns[row];
        for (int i = 0; i < int(run.captions.size()); ++i) {
            const char16_t c = run.captions[size_t(i)];
            const bool character = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
            const int number = row + 1 + 4 * i;
            caps[size_t(number - 1)] = KeyCap{number,
                                              run.captions.substr(size_t(i), 1),
                                              run.firstLeft + capStep * i,
                                              run.top,
                                              capSize,
                                              capSize,
                                              character ? CapKind::Character : CapKind::Punctuation,
                                              false,
                                              character ? lightGrey : lightBlue};
        }
    }
    for (const KeyCap &cap : otherCaps)
        caps[size_t(cap.number - 1)] = cap;
    return caps;
}

// Cap number by the character on it; 0 where no cap shows that character.
using CharTable = std::array<unsigned char, 128>;

CharTable buildCharTable()
{
    // Zero-filled, so a character in no row reads as "no cap". The captions are all ASCII, which
    // keeps the indexing below within the 128 entries.
    CharTable table{};
    for (int row = 0; row < int(std::size(capRuns)); ++row) {
        const std::u16string_view captions = capRuns[row].captions;
        for (int i = 0; i < int(captions.size()); ++i)
            table[captions[size_t(i)]] = static_cast<unsigned char>(row + 1 + 4 * i);
    }
    return table;
}

const CharTable &charTable()
{
    static const CharTable table = buildCharTable();
    return table;
}

// The cap a character of a scan-code run names.
int capOfKeyCharacter(char16_t c)
{
    // These three characters stand in no caption row, so they are matched to their fixed caps
    // before the table is consulted.
    switch (c) {
    case u'\b':
        return backspace;
    case u'\r':
        return enter;
    case u' ':
        return space;
    default:
        return c < charTable().size() ? charTable()[c] : 0;
    }
}

// Native scan codes fit in 9 bits: Windows marks extended keys with 0x100.
using ScanTable = std::array<unsigned char, 512>;

ScanTable buildNativeScanTable()
{
    ScanTable table{};
    // Must be the two-argument overload, which searches the runs: the one-argument overload reads
    // the table being built here and would re-enter the initialisation of its own static.
    for (quint32 code = 0; code < table.size(); ++code)
        table[code] = static_cast<unsigned char>(capForScanCode(code, nativeScanCodes()));
    return table;
}

// Shifted symbols of a Japanese layout and the keys that type them.
constexpr std::u16string_view jisShifted = u"!\"#$%&'()=~|`{+*}<>?";
// Matched to jisShifted by position, so both strings must keep the same length and order. The
// underscore is absent because it has a cap of its own.
constexpr std::u16string_view jisUnshifted = u"123456789-^\\@[;:],./";

} // namespace

const std::vector<KeyCap> &keyCaps()
{
    static const std::vector<KeyCap> caps = buildCaps();
    return caps;
}

ScanCodeTable nativeScanCodes()
{
#if defined(Q_OS_WIN)
    return windowsScanCodes();
#elif defined(Q_OS_LINUX)
    return x11ScanCodes();
#elif defined(Q_OS_WASM)
    return webScanCodes();
#else
    return {};
#endif
}

int capForScanCode(quint32 scanCode, ScanCodeTable table)
{
    for (const ScanCodeRun &run : table) {
        // The first comparison keeps the unsigned subtraction from wrapping. X keycode 25 in the
        // run starting at 24 gives index 1, "W", which is cap 6.
        if (scanCode >= run.first && scanCode - run.first < run.keys.size())
            return capOfKeyCharacter(run.keys[scanCode - run.first]);
    }
    return 0;
}

int capForScanCode(quint32 scanCode)
{
    static const ScanTable table = buildNativeScanTable();
    return scanCode < table.size() ? table[scanCode] : 0;
}

int capForQtKey(int key, bool keypad)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return enter;
    if (keypad)
        return 0;
    switch (key) {
    case Qt::Key_Backspace:
        return backspace;
    case Qt::Key_Space:
        return space;
    case Qt::Key_yen:
        return charTable()[u'\\'];
    default:
        break;
    }
    key = unshiftedQtKey(key);
    if (key <= 0 || key >= 128)
        return 0;
    // Qt keys of printable ASCII are their (upper-case) character codes.
    return charTable()[char16_t(key)];
}

int unshiftedQtKey(int key)
{
    if (key <= 0 || key >= 128)
        return key;
    if (const size_t shifted = jisShifted.find(char16_t(key)); shifted != std::u16string_view::npos)
        return jisUnshifted[shifted];
    return key;
}

} // namespace quorave
