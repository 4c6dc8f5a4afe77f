// A web page's key events as the game gets them: Qt's key and text, the
// physical key as the scan code, the repeat mark, and which keys the page
// keeps from the browser.

#include "game/BrowserKeyTranslation.h"
#include "game/WebKeys.h"

#include <QTest>

using namespace quorave;

// The tests fill in BrowserKey by hand and pass it to the functions a page's events go through, so
// no browser is involved. translation() and keptKeys() take their cases from tables; repeats()
// changes one key step by step.
class TestBrowserKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void translation_data();
    void translation();
    void repeats();
    void keptKeys_data();
    void keptKeys();
};

namespace {

// One bit for each modifier, so they can be combined in the int that the tables carry.
// browserKey() turns the bits back into separate flags.
enum Held { None = 0, Shift = 1, Control = 2, Alt = 4, Meta = 8 };

// Leaves press and repeat as BrowserKey sets them; the tests that need other values assign them
// afterwards.
BrowserKey browserKey(const char *code, const QString &key, int held = None, int location = 0)
{
    BrowserKey k;
    k.code = code;
    k.key = key;
    k.location = location;
    k.shift = held & Shift;
    k.control = held & Control;
    k.alt = held & Alt;
    k.meta = held & Meta;
    return k;
}

} // namespace

void TestBrowserKeys::translation_data()
{
    // The first four columns describe the browser's event, the last three what the translation
    // must make of it.
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");

    // Modifiers are held as int in the table, and translation() casts the result to int before
    // comparing.
    const int shift = int(Qt::ShiftModifier);
    const int keypad = int(Qt::KeypadModifier);
    // clang-format off
    QTest::newRow("a") << QByteArray("KeyA") << "a" << int(None) << 0 << int(Qt::Key_A) << "a" << 0;
    QTest::newRow("shift a") << QByteArray("KeyA") << "A" << int(Shift) << 0 << int(Qt::Key_A) << "A" << shift;
    QTest::newRow("1") << QByteArray("Digit1") << "1" << int(None) << 0 << int(Qt::Key_1) << "1" << 0;
    // The Qt key follows the character typed and not the key pressed: the same Digit1 gives Key_1
    // alone and Key_Exclam with shift.
    QTest::newRow("shift 1") << QByteArray("Digit1") << "!" << int(Shift) << 0 << int(Qt::Key_Exclam) << "!" << shift;
    // The code names a key by its place on a US keyboard, while the key is what the layout typed
    // there. On a Japanese layout Equal, Quote and BracketLeft type ^, : and @, so going by the
    // code would give the wrong characters.
    QTest::newRow("^") << QByteArray("Equal") << "^" << int(None) << 0 << int(Qt::Key_AsciiCircum) << "^" << 0;
    QTest::newRow(":") << QByteArray("Quote") << ":" << int(None) << 0 << int(Qt::Key_Colon) << ":" << 0;
    QTest::newRow("@") << QByteArray("BracketLeft") << "@" << int(None) << 0 << int(Qt::Key_At) << "@" << 0;
    QTest::newRow("space") << QByteArray("Space") << " " << int(None) << 0 << int(Qt::Key_Space) << " " << 0;
    // One physical key can be reported with either character, and the Qt key has to follow the one
    // reported.
    QTest::newRow("yen as a backslash") << QByteArray("IntlYen") << "\\" << int(None) << 0 << int(Qt::Key_Backslash) << "\\" << 0;
    QTest::newRow("yen as a yen sign") << QByteArray("IntlYen") << "¥" << int(None) << 0 << int(Qt::Key_yen) << "¥" << 0;
    QTest::newRow("ro") << QByteArray("IntlRo") << "\\" << int(None) << 0 << int(Qt::Key_Backslash) << "\\" << 0;
    QTest::newRow("shift ro") << QByteArray("IntlRo") << "_" << int(Shift) << 0 << int(Qt::Key_Underscore) << "_" << shift;
    // The main key becomes Key_Return and the keypad's Key_Enter, but both type a carriage return.
    QTest::newRow("enter") << QByteArray("Enter") << "Enter" << int(None) << 0 << int(Qt::Key_Return) << "\r" << 0;
    QTest::newRow("keypad enter") << QByteArray("NumpadEnter") << "Enter" << int(None) << 3 << int(Qt::Key_Enter) << "\r" << keypad;
    // Location 3 is the keypad. It adds the keypad modifier, while key and text stay those of the
    // digit row.
    QTest::newRow("keypad 1") << QByteArray("Numpad1") << "1" << int(None) << 3 << int(Qt::Key_1) << "1" << keypad;
    QTest::newRow("backspace") << QByteArray("Backspace") << "Backspace" << int(None) << 0 << int(Qt::Key_Backspace) << "\b" << 0;
    QTest::newRow("tab") << QByteArray("Tab") << "Tab" << int(None) << 0 << int(Qt::Key_Tab) << "\t" << 0;
    // Shift changes the Qt key to Key_Backtab, yet the text remains a tab.
    QTest::newRow("shift tab") << QByteArray("Tab") << "Tab" << int(Shift) << 0 << int(Qt::Key_Backtab) << "\t" << shift;
    QTest::newRow("escape") << QByteArray("Escape") << "Escape" << int(None) << 0 << int(Qt::Key_Escape) << "\x1b" << 0;
    // Function keys type nothing, so the text must be empty and not the name F2 that the browser
    // sends as the key.
    QTest::newRow("f2") << QByteArray("F2") << "F2" << int(None) << 0 << int(Qt::Key_F2) << "" << 0;
    QTest::newRow("f3") << QByteArray("F3") << "F3" << int(None) << 0 << int(Qt::Key_F3) << "" << 0;
    // The browser already reports shift as held when shift itself is pressed, so the modifier is
    // expected here too.
    QTest::newRow("left shift") << QByteArray("ShiftLeft") << "Shift" << int(Shift) << 0 << int(Qt::Key_Shift) << "" << shift;
    QTest::newRow("henkan") << QByteArray("Convert") << "Convert" << int(None) << 0 << int(Qt::Key_Henkan) << "" << 0;
    QTest::newRow("zenkaku hankaku") << QByteArray("Backquote") << "Zenkaku" << int(None) << 0 << int(Qt::Key_Zenkaku) << "" << 0;
    QTest::newRow("left arrow") << QByteArray("ArrowLeft") << "ArrowLeft" << int(None) << 0 << int(Qt::Key_Left) << "" << 0;
    // With control, alt or meta held the Qt key is still known but the text is empty, so a
    // shortcut never types its letter into the answer.
    QTest::newRow("control a: no text") << QByteArray("KeyA") << "a" << int(Control) << 0 << int(Qt::Key_A) << ""
                                        << int(Qt::ControlModifier);
    QTest::newRow("alt a: no text") << QByteArray("KeyA") << "a" << int(Alt) << 0 << int(Qt::Key_A) << ""
                                    << int(Qt::AltModifier);
    QTest::newRow("meta r: no text") << QByteArray("KeyR") << "r" << int(Meta) << 0 << int(Qt::Key_R) << ""
                                     << int(Qt::MetaModifier);
    // Location 2 is the right-hand one of a pair; only location 3 may add the keypad modifier.
    QTest::newRow("right shift: no keypad") << QByteArray("ShiftRight") << "Shift" << int(Shift) << 2 << int(Qt::Key_Shift)
                                            << "" << shift;
    QTest::newRow("delete") << QByteArray("Delete") << "Delete" << int(None) << 0 << int(Qt::Key_Delete) << "\x7f" << 0;
    // Both arrive with the code KanaMode, so only the key tells them apart.
    QTest::newRow("hiragana") << QByteArray("KanaMode") << "Hiragana" << int(None) << 0 << int(Qt::Key_Hiragana) << "" << 0;
    QTest::newRow("katakana") << QByteArray("KanaMode") << "Katakana" << int(None) << 0 << int(Qt::Key_Katakana) << "" << 0;
    // A character outside the basic plane, as its surrogate pair.
    QTest::newRow("beyond the basic plane") << QByteArray("KeyA") << "𠮷" << int(None) << 0 << 0x20BB7
                                            << "𠮷" << 0;
    // An input method composing: the key types what the physical key does
    // on a Japanese keyboard.
    QTest::newRow("process k") << QByteArray("KeyK") << "Process" << int(None) << 0 << int(Qt::Key_K) << "k" << 0;
    // Nothing in the event gives the case any more, so the capital has to be derived from shift.
    QTest::newRow("process shift k") << QByteArray("KeyK") << "Process" << int(Shift) << 0 << int(Qt::Key_K) << "K" << shift;
    // Shows that the Japanese layout is the one used: shift and 2 type a double quote there, but @
    // on a US keyboard.
    QTest::newRow("process shift 2") << QByteArray("Digit2") << "Process" << int(Shift) << 0 << int(Qt::Key_QuoteDbl) << "\"" << shift;
    QTest::newRow("process minus") << QByteArray("Minus") << "Process" << int(None) << 0 << int(Qt::Key_Minus) << "-" << 0;
    QTest::newRow("process space") << QByteArray("Space") << "Process" << int(None) << 0 << int(Qt::Key_Space) << " " << 0;
    QTest::newRow("process enter") << QByteArray("Enter") << "Process" << int(None) << 0 << int(Qt::Key_Return) << "\r" << 0;
    QTest::newRow("process backspace") << QByteArray("Backspace") << "Process" << int(None) << 0 << int(Qt::Key_Backspace) << "\b" << 0;
    // Unidentified is handled like Process: the physical key decides.
    QTest::newRow("unidentified j") << QByteArray("KeyJ") << "Unidentified" << int(None) << 0 << int(Qt::Key_J) << "j" << 0;
    // The rule that alt leaves no text holds for keys worked out from the code as well.
    QTest::newRow("unidentified alt j: no text") << QByteArray("KeyJ") << "Unidentified" << int(Alt) << 0 << int(Qt::Key_J)
                                                 << "" << int(Qt::AltModifier);
    QTest::newRow("process keypad enter") << QByteArray("NumpadEnter") << "Process" << int(None) << 3 << int(Qt::Key_Enter)
                                          << "\r" << keypad;
    // The code alone cannot tell which of the two modes was meant, so the combined key is
    // expected, unlike Zenkaku above, where the browser named it.
    QTest::newRow("unidentified zenkaku hankaku") << QByteArray("Backquote") << "Unidentified" << int(None) << 0
                                                  << int(Qt::Key_Zenkaku_Hankaku) << "" << 0;
    // With neither a usable key nor a known code the result is key 0 without text, and not a
    // guess.
    QTest::newRow("unknown key") << QByteArray("Launch") << "Unidentified" << int(None) << 0 << 0 << "" << 0;
    // clang-format on
}

void TestBrowserKeys::translation()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, key);
    QFETCH(int, held);
    QFETCH(int, location);
    QFETCH(int, qtKey);
    QFETCH(QString, text);
    QFETCH(int, modifiers);

    // Press and release must agree in everything but the type, so that a release can be matched to
    // its press.
    for (const bool press : {true, false}) {
        BrowserKey k = browserKey(code.constData(), key, held, location);
        k.press = press;
        const TranslatedKey t = translateBrowserKey(k);
        QCOMPARE(t.type, press ? QEvent::KeyPress : QEvent::KeyRelease);
        QCOMPARE(t.qtKey, qtKey);
        QCOMPARE(t.text, text);
        QCOMPARE(int(t.modifiers), modifiers);
        // Checks that the scan code is the one webScanCode() gives for the same code, without
        // repeating its values here. The view gets its length from the byte array.
        QCOMPARE(t.scanCode, webScanCode(std::string_view(code.constData(), size_t(code.size()))));
        QVERIFY(!t.autoRepeat);
    }
}

// A held key: the browser marks every keydown after the first; the keyup
// is never part of the repeat. ろ and ¥ are two keys.
void TestBrowserKeys::repeats()
{
    // The same key goes through three stages: the first keydown, a repeated keydown and the keyup.
    BrowserKey held = browserKey("KeyK", QStringLiteral("k"));
    QVERIFY(!translateBrowserKey(held).autoRepeat);
    held.repeat = true;
    QVERIFY(translateBrowserKey(held).autoRepeat);
    // The repeat mark stays set on purpose, so the result can be false only because this is a
    // release.
    held.press = false;
    QVERIFY(!translateBrowserKey(held).autoRepeat);

    // Both keys type a backslash and so get the same Qt key, which leaves the scan code as the
    // only thing that separates them.
    const TranslatedKey ro = translateBrowserKey(browserKey("IntlRo", QStringLiteral("\\")));
    const TranslatedKey yen = translateBrowserKey(browserKey("IntlYen", QStringLiteral("\\")));
    QCOMPARE(ro.qtKey, yen.qtKey);
    QVERIFY(ro.scanCode != 0 && yen.scanCode != 0);
    QVERIFY(ro.scanCode != yen.scanCode);
}

void TestBrowserKeys::keptKeys_data()
{
    // Two separate answers: browserKeepsKey() for keys left to the browser, isBrowserShortcut()
    // for combinations with a modifier. No row expects both.
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("browserKeeps");
    QTest::addColumn<bool>("shortcut");

    // Left to itself, a browser would scroll on space, move the focus on tab and open its search
    // on F3, so these must reach the game with both answers false.
    QTest::newRow("space") << QByteArray("Space") << " " << int(None) << false << false;
    QTest::newRow("backspace") << QByteArray("Backspace") << "Backspace" << int(None) << false << false;
    QTest::newRow("tab") << QByteArray("Tab") << "Tab" << int(None) << false << false;
    // Shift alone does not make a shortcut, in contrast to control, alt and meta below.
    QTest::newRow("shift tab") << QByteArray("Tab") << "Tab" << int(Shift) << false << false;
    QTest::newRow("f2") << QByteArray("F2") << "F2" << int(None) << false << false;
    QTest::newRow("f3") << QByteArray("F3") << "F3" << int(None) << false << false;
    // Reload, full screen and the developer tools stay with the browser.
    QTest::newRow("f5") << QByteArray("F5") << "F5" << int(None) << true << false;
    QTest::newRow("f11") << QByteArray("F11") << "F11" << int(None) << true << false;
    QTest::newRow("f12") << QByteArray("F12") << "F12" << int(None) << true << false;
    // Combinations are reported by isBrowserShortcut() alone; browserKeepsKey() stays false for
    // them.
    QTest::newRow("control v") << QByteArray("KeyV") << "v" << int(Control) << false << true;
    QTest::newRow("alt left") << QByteArray("ArrowLeft") << "ArrowLeft" << int(Alt) << false << true;
    QTest::newRow("meta r") << QByteArray("KeyR") << "r" << int(Meta) << false << true;
}

void TestBrowserKeys::keptKeys()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, key);
    QFETCH(int, held);
    QFETCH(bool, browserKeeps);
    QFETCH(bool, shortcut);
    const BrowserKey k = browserKey(code.constData(), key, held);
    QCOMPARE(browserKeepsKey(k), browserKeeps);
    QCOMPARE(isBrowserShortcut(k), shortcut);
}

// The functions tested need no application object and no event loop, so none is created.
QTEST_APPLESS_MAIN(TestBrowserKeys)
#include "tst_browser_keys.moc"
