#include "game/BrowserKeyTranslation.h"

#include "game/WebKeys.h"

#include <QChar>

#include <algorithm>
#include <iterator>

namespace quorave {

namespace {

struct NamedKey {
    std::u16string_view name;
    Qt::Key key;
    char16_t text; // the control character X11 gives it, 0 for none
};

// Keys a browser names rather than spells ("Enter", "ArrowLeft" ...). Their
// KeyboardEvent.code is the same name where the key has one place only.
// clang-format off
constexpr NamedKey namedKeys[] = {
    {u"Enter", Qt::Key_Return, u'\r'},
    {u"Backspace", Qt::Key_Backspace, u'\b'},
    {u"Tab", Qt::Key_Tab, u'\t'},
    {u"Escape", Qt::Key_Escape, u'\x1b'},
    {u"Delete", Qt::Key_Delete, u'\x7f'},
    {u"Insert", Qt::Key_Insert, 0},
    {u"Home", Qt::Key_Home, 0},
    {u"End", Qt::Key_End, 0},
    {u"PageUp", Qt::Key_PageUp, 0},
    {u"PageDown", Qt::Key_PageDown, 0},
    {u"ArrowLeft", Qt::Key_Left, 0},
    {u"ArrowUp", Qt::Key_Up, 0},
    {u"ArrowRight", Qt::Key_Right, 0},
    {u"ArrowDown", Qt::Key_Down, 0},
    {u"Shift", Qt::Key_Shift, 0},
    {u"Control", Qt::Key_Control, 0},
    {u"Alt", Qt::Key_Alt, 0},
    {u"AltGraph", Qt::Key_AltGr, 0},
    {u"Meta", Qt::Key_Meta, 0},
    {u"CapsLock", Qt::Key_CapsLock, 0},
    {u"NumLock", Qt::Key_NumLock, 0},
    {u"ScrollLock", Qt::Key_ScrollLock, 0},
    {u"Pause", Qt::Key_Pause, 0},
    {u"PrintScreen", Qt::Key_Print, 0},
    {u"ContextMenu", Qt::Key_Menu, 0},
    {u"F1", Qt::Key_F1, 0},   {u"F2", Qt::Key_F2, 0},   {u"F3", Qt::Key_F3, 0},   {u"F4", Qt::Key_F4, 0},
    {u"F5", Qt::Key_F5, 0},   {u"F6", Qt::Key_F6, 0},   {u"F7", Qt::Key_F7, 0},   {u"F8", Qt::Key_F8, 0},
    {u"F9", Qt::Key_F9, 0},   {u"F10", Qt::Key_F10, 0}, {u"F11", Qt::Key_F11, 0}, {u"F12", Qt::Key_F12, 0},
    // The Japanese keyboard's own keys.
    {u"Convert", Qt::Key_Henkan, 0},
    {u"NonConvert", Qt::Key_Muhenkan, 0},
    {u"KanaMode", Qt::Key_Hiragana_Katakana, 0},
    {u"HiraganaKatakana", Qt::Key_Hiragana_Katakana, 0},
    {u"Hiragana", Qt::Key_Hiragana, 0},
    {u"Katakana", Qt::Key_Katakana, 0},
    {u"ZenkakuHankaku", Qt::Key_Zenkaku_Hankaku, 0},
    {u"Zenkaku", Qt::Key_Zenkaku, 0},
    {u"Hankaku", Qt::Key_Hankaku, 0},
    {u"KanjiMode", Qt::Key_Kanji, 0},
    {u"Eisu", Qt::Key_Eisu_toggle, 0},
    {u"Romaji", Qt::Key_Romaji, 0},
    // The physical keys' own names, for a key the browser does not name.
    {u"ShiftLeft", Qt::Key_Shift, 0},   {u"ShiftRight", Qt::Key_Shift, 0},
    {u"ControlLeft", Qt::Key_Control, 0}, {u"ControlRight", Qt::Key_Control, 0},
    {u"AltLeft", Qt::Key_Alt, 0},       {u"AltRight", Qt::Key_Alt, 0},
    {u"MetaLeft", Qt::Key_Meta, 0},     {u"MetaRight", Qt::Key_Meta, 0},
    {u"NumpadEnter", Qt::Key_Enter, u'\r'},
    {u"Backquote", Qt::Key_Zenkaku_Hankaku, 0},
    {u"Lang1", Qt::Key_Hangul, 0},      {u"Lang2", Qt::Key_Hangul_Hanja, 0},
};
// clang-format on

const NamedKey *namedKey(QStringView name)
{
    const auto found = std::find_if(std::begin(namedKeys), std::end(namedKeys), [name](const NamedKey &k) {
        return name == QStringView(k.name.data(), qsizetype(k.name.size()));
    });
    return found == std::end(namedKeys) ? nullptr : found;
}

// One character, or a character outside the basic plane as its pair.
bool isOneCharacter(const QString &key)
{
    // Names such as "F1" also have two units, so the surrogate test is what keeps them out; an
    // empty string is no character either.
    return key.size() == 1 || (key.size() == 2 && key.at(0).isHighSurrogate() && key.at(1).isLowSurrogate());
}

// Qt's key for a character: its upper-case code point, as Qt names keys.
int qtKeyOfCharacter(const QString &character)
{
    const char32_t c =
        character.size() == 2 ? QChar::surrogateToUcs4(character.at(0), character.at(1)) : character.at(0).unicode();
    return int(QChar::toUpper(c));
}

// The modifiers must be filled in before this is called, since Shift decides between Tab and
// Backtab.
void setFromName(TranslatedKey &translated, const NamedKey &named, bool keypad)
{
    translated.qtKey = named.key;
    if (named.text != 0)
        translated.text = QString(QChar(named.text));
    if (translated.qtKey == Qt::Key_Tab && translated.modifiers.testFlag(Qt::ShiftModifier))
        translated.qtKey = Qt::Key_Backtab;
    // Browsers call both Enter keys "Enter"; the location alone tells them apart, and Qt has a key
    // for each.
    if (keypad && translated.qtKey == Qt::Key_Return)
        translated.qtKey = Qt::Key_Enter;
}

} // namespace

TranslatedKey translateBrowserKey(const BrowserKey &key)
{
    TranslatedKey translated;
    translated.type = key.press ? QEvent::KeyPress : QEvent::KeyRelease;
    translated.scanCode = webScanCode(key.code);
    // A release is never marked as repeated, whatever the event says.
    translated.autoRepeat = key.press && key.repeat;
    const bool keypad = key.location == 3;
    translated.modifiers.setFlag(Qt::ShiftModifier, key.shift);
    translated.modifiers.setFlag(Qt::ControlModifier, key.control);
    translated.modifiers.setFlag(Qt::AltModifier, key.alt);
    translated.modifiers.setFlag(Qt::MetaModifier, key.meta);
    translated.modifiers.setFlag(Qt::KeypadModifier, keypad);
    // Control+C must arrive as a key without text, or a "c" would be typed. Shift is not tested,
    // as it only changes which character is typed.
    const bool typesText = !key.control && !key.alt && !key.meta;

    if (isOneCharacter(key.key)) {
        translated.qtKey = qtKeyOfCharacter(key.key);
        if (typesText)
            translated.text = key.key;
        return translated;
    }
    if (const NamedKey *named = namedKey(key.key)) {
        setFromName(translated, *named, keypad);
        return translated;
    }
    // "Process" (an input method composing), "Unidentified", "Dead": what
    // the physical key types on a Japanese keyboard.
    if (const WebKey *physical = webKeyOf(translated.scanCode)) {
        const char16_t c = key.shift ? physical->shifted : physical->plain;
        // Zero means the key has no character here; its code is then tried as a name, which is why
        // the table also lists codes such as "ShiftLeft".
        if (c != 0) {
            translated.qtKey = int(QChar::toUpper(char32_t(c)));
            if (typesText)
                translated.text = QString(QChar(c));
            return translated;
        }
        const QString code = QString::fromLatin1(physical->code.data(), qsizetype(physical->code.size()));
        if (const NamedKey *named = namedKey(code))
            setFromName(translated, *named, keypad);
    }
    // If nothing matched, the key stays 0 and the text empty, while type, scan code and modifiers
    // are still filled in.
    return translated;
}

bool browserKeepsKey(const BrowserKey &key)
{
    // Only the name is compared, so Control+F5 is kept as well.
    return key.key == QLatin1String("F5") || key.key == QLatin1String("F11") || key.key == QLatin1String("F12");
}

bool isBrowserShortcut(const BrowserKey &key)
{
    // Shift alone does not count, since it also types capitals.
    return key.control || key.alt || key.meta;
}

} // namespace quorave
