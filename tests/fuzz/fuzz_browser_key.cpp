// A web page's KeyboardEvent as the game takes it: whether the browser
// keeps it or it is a shortcut, the key event it becomes, and the
// KeyboardEvent.code table behind its scan code.
//
// Input: a first line "FLAGS LOCATION CODE", then the key, UTF-8, any
// length, to the end (newlines and all). FLAGS are letters: u a keyup (a
// keydown without), r repeat, s Shift, c Control, a Alt, m Meta; "-" for
// none. LOCATION is a decimal number (none or too large: 0). CODE is the
// rest of the line, any bytes.

#include "Expect.h"
#include "QuietQt.h"
#include "game/BrowserKeyTranslation.h"
#include "game/WebKeys.h"

#include <QChar>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>

using namespace quorave;

namespace {

struct Input {
    BrowserKey key;
    int location = 0;
};

// The code is copied to a buffer of its own size, so that a read past it
// is seen.
Input readInput(std::string_view text, std::unique_ptr<char[]> &codeBuffer)
{
    Input input;
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, lineEnd);
    input.key.key = QString::fromUtf8(text.data() + std::min(lineEnd + 1, text.size()),
                                      qsizetype(text.size() - std::min(lineEnd + 1, text.size())));
    const std::size_t flagsEnd = std::min(line.find(' '), line.size());
    for (const char flag : line.substr(0, flagsEnd)) {
        switch (flag) {
        case 'u':
            input.key.press = false;
            break;
        case 'r':
            input.key.repeat = true;
            break;
        case 's':
            input.key.shift = true;
            break;
        case 'c':
            input.key.control = true;
            break;
        case 'a':
            input.key.alt = true;
            break;
        case 'm':
            input.key.meta = true;
            break;
        default:
            break;
        }
    }
    std::string_view rest = line.substr(std::min(flagsEnd + 1, line.size()));
    const std::size_t locationEnd = std::min(rest.find(' '), rest.size());
    std::from_chars(rest.data(), rest.data() + locationEnd, input.location);
    input.key.location = input.location;
    rest = rest.substr(std::min(locationEnd + 1, rest.size()));
    codeBuffer.reset(new char[rest.size()]);
    std::memcpy(codeBuffer.get(), rest.data(), rest.size());
    input.key.code = std::string_view(codeBuffer.get(), rest.size());
    return input;
}

QString described(const BrowserKey &key)
{
    return QStringLiteral("code \"%1\" key \"%2\" location %3 press %4 repeat %5 shift %6 control %7 alt %8 meta %9")
        .arg(QString::fromUtf8(key.code.data(), qsizetype(key.code.size())), key.key)
        .arg(key.location)
        .arg(key.press)
        .arg(key.repeat)
        .arg(key.shift)
        .arg(key.control)
        .arg(key.alt)
        .arg(key.meta);
}

bool isOneCharacter(const QString &text)
{
    return text.size() == 1 || (text.size() == 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate());
}

char32_t codePoint(const QString &character)
{
    return character.size() == 2 ? QChar::surrogateToUcs4(character.at(0), character.at(1)) : character.at(0).unicode();
}

const WebKey *tableEntry(std::string_view code)
{
    const auto found =
        std::find_if(std::begin(webKeys), std::end(webKeys), [code](const WebKey &k) { return k.code == code; });
    return found == std::end(webKeys) ? nullptr : found;
}

bool sameTranslation(const TranslatedKey &a, const TranslatedKey &b)
{
    return a.qtKey == b.qtKey && a.modifiers == b.modifiers && a.text == b.text && a.scanCode == b.scanCode;
}

void checkScanCodeTable(quint32 scanCode)
{
    const WebKey *key = webKeyOf(scanCode);
    const bool inTable = scanCode >= 1 && scanCode <= std::size(webKeys);
    FUZZ_EXPECT((key != nullptr) == inTable, QString::number(scanCode));
    if (key)
        FUZZ_EXPECT(webScanCode(key->code) == scanCode, QString::number(scanCode));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    quorave::fuzzing::failOnQtWarnings();
    // Each code once, so that each has a scan code of its own.
    for (std::size_t i = 0; i < std::size(webKeys); ++i) {
        FUZZ_EXPECT(!webKeys[i].code.empty(), QString::number(i));
        checkScanCodeTable(quint32(i + 1));
    }
    checkScanCodeTable(0);
    checkScanCodeTable(quint32(std::size(webKeys) + 1));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::unique_ptr<char[]> codeBuffer;
    const Input input = readInput(std::string_view(reinterpret_cast<const char *>(data), size), codeBuffer);
    const BrowserKey &key = input.key;
    const auto shown = [&] { return described(key); };

    const bool shortcut = isBrowserShortcut(key);
    FUZZ_EXPECT(shortcut == (key.control || key.alt || key.meta), shown());
    FUZZ_EXPECT(
        browserKeepsKey(key)
            == (key.key == QLatin1String("F5") || key.key == QLatin1String("F11") || key.key == QLatin1String("F12")),
        shown());

    const TranslatedKey translated = translateBrowserKey(key);
    FUZZ_EXPECT(translated.type == (key.press ? QEvent::KeyPress : QEvent::KeyRelease), shown());
    FUZZ_EXPECT(translated.autoRepeat == (key.press && key.repeat),
                QStringLiteral("a keyup never repeats: ") + shown());

    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, key.shift);
    modifiers.setFlag(Qt::ControlModifier, key.control);
    modifiers.setFlag(Qt::AltModifier, key.alt);
    modifiers.setFlag(Qt::MetaModifier, key.meta);
    modifiers.setFlag(Qt::KeypadModifier, key.location == 3);
    FUZZ_EXPECT(translated.modifiers == modifiers, shown());

    // The scan code is the code's place in the table, and leads back to it.
    const WebKey *physical = tableEntry(key.code);
    FUZZ_EXPECT(translated.scanCode == webScanCode(key.code), shown());
    FUZZ_EXPECT((translated.scanCode != 0) == (physical != nullptr), shown());
    if (physical) {
        FUZZ_EXPECT(webKeyOf(translated.scanCode) == physical, shown());
        FUZZ_EXPECT(webKeyOf(translated.scanCode)->code == key.code, shown());
    }
    checkScanCodeTable(quint32(input.location));

    // What is typed is one character.
    FUZZ_EXPECT(translated.text.isEmpty() || isOneCharacter(translated.text), translated.text + shown());
    FUZZ_EXPECT(translated.qtKey != 0 || translated.text.isEmpty() || translated.text == QChar(u'\0'), shown());
    FUZZ_EXPECT(translated.qtKey >= 0, shown());

    // A character is its own key, in upper case, as Qt names keys.
    if (isOneCharacter(key.key)) {
        FUZZ_EXPECT(translated.qtKey == int(QChar::toUpper(codePoint(key.key))), shown());
        FUZZ_EXPECT(translated.text == (shortcut ? QString() : key.key), shown());
    }
    // A key the browser does not tell types what its physical key does on
    // a Japanese keyboard.
    const bool untold = key.key.isEmpty() || key.key == QLatin1String("Process")
        || key.key == QLatin1String("Unidentified") || key.key == QLatin1String("Dead");
    if (untold && !physical)
        FUZZ_EXPECT(translated.qtKey == 0 && translated.text.isEmpty(), shown());
    if (untold && physical) {
        const char16_t typed = key.shift ? physical->shifted : physical->plain;
        if (typed != 0) {
            FUZZ_EXPECT(translated.qtKey == int(QChar::toUpper(char32_t(typed))), shown());
            FUZZ_EXPECT(translated.text == (shortcut ? QString() : QString(QChar(typed))), shown());
        }
    }

    // Only the event's type and repeat mark follow keydown, keyup and repeat.
    BrowserKey other = key;
    other.press = !key.press;
    other.repeat = !key.repeat;
    const TranslatedKey otherTranslated = translateBrowserKey(other);
    FUZZ_EXPECT(sameTranslation(translated, otherTranslated), shown());
    FUZZ_EXPECT(otherTranslated.autoRepeat == (other.press && other.repeat), shown());
    FUZZ_EXPECT(browserKeepsKey(other) == browserKeepsKey(key) && isBrowserShortcut(other) == shortcut, shown());
    return 0;
}
