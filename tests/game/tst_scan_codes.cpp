#include "game/KeyCaps.h"
#include "game/ScanCodes.h"
#include "game/WebKeys.h"

#include <QTest>

#include <array>
#include <map>

using namespace quorave;

// The keys of a Japanese keyboard by the scan codes of each window system
// the game knows, whichever it was built for: X keycodes (evdev code + 8),
// Windows' set-1 codes (0x100 for an extended key) and a web page's
// KeyboardEvent.code values.
class TestScanCodes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keysWithCaps_data();
    void keysWithCaps();
    void keysWithoutCaps_data();
    void keysWithoutCaps();
    void everyCapHasItsKey_data();
    void everyCapHasItsKey();
    void nativeCodes();
    void webKeysType_data();
    void webKeysType();
    void webCodes();
};

namespace {

ScanCodeTable tableNamed(const QString &name)
{
    if (name == QLatin1String("web"))
        return webScanCodes();
    return name == QLatin1String("windows") ? windowsScanCodes() : x11ScanCodes();
}

// The scan code a web page's key gets; the key must be in the table.
quint32 webCode(const char *code)
{
    const quint32 scanCode = webScanCode(code);
    if (scanCode == 0)
        qFatal("%s is not in the table of web keys", code);
    return scanCode;
}

// A key in every table: a row for each.
void addKey(const QByteArray &name, quint32 x11, quint32 windows, const char *web, int qtKey, const QString &caption)
{
    QTest::newRow(("x11: " + name).constData()) << QStringLiteral("x11") << uint(x11) << qtKey << caption;
    QTest::newRow(("windows: " + name).constData()) << QStringLiteral("windows") << uint(windows) << qtKey << caption;
    QTest::newRow(("web: " + name).constData()) << QStringLiteral("web") << uint(webCode(web)) << qtKey << caption;
}

void addKeyWithoutCap(const QByteArray &name, quint32 x11, quint32 windows, const char *web = nullptr)
{
    QTest::newRow(("x11: " + name).constData()) << QStringLiteral("x11") << uint(x11);
    QTest::newRow(("windows: " + name).constData()) << QStringLiteral("windows") << uint(windows);
    if (web)
        QTest::newRow(("web: " + name).constData()) << QStringLiteral("web") << uint(webCode(web));
}

} // namespace

// Every key with a cap: its cap shows what the key types unshifted, and
// the Qt key of that character finds the same cap.
void TestScanCodes::keysWithCaps_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<uint>("scanCode");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("caption");

    // The typewriter block: the evdev code is the set-1 scan code there; a
    // web page names each key after its place on a US keyboard.
    // clang-format off
    const struct {
        quint32 first;
        const char *keys;
        std::array<const char *, 12> web;
    } rows[] = {
        {0x02, "1234567890-^", {"Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8",
                                "Digit9", "Digit0", "Minus", "Equal"}},
        {0x10, "QWERTYUIOP@[", {"KeyQ", "KeyW", "KeyE", "KeyR", "KeyT", "KeyY", "KeyU", "KeyI", "KeyO", "KeyP",
                                "BracketLeft", "BracketRight"}},
        {0x1E, "ASDFGHJKL;:", {"KeyA", "KeyS", "KeyD", "KeyF", "KeyG", "KeyH", "KeyJ", "KeyK", "KeyL", "Semicolon",
                               "Quote"}},
        {0x2B, "]ZXCVBNM,./", {"Backslash", "KeyZ", "KeyX", "KeyC", "KeyV", "KeyB", "KeyN", "KeyM", "Comma", "Period",
                               "Slash"}},
    };
    // clang-format on
    for (const auto &row : rows) {
        for (int i = 0; row.keys[i] != 0; ++i) {
            const char c = row.keys[i];
            const quint32 code = row.first + quint32(i);
            addKey(QByteArray(1, c), code + 8, code, row.web[size_t(i)], c, QString(QLatin1Char(c)));
        }
    }
    // The keys a Japanese keyboard adds, where the codes part ways.
    addKey("yen", 124 + 8, 0x7D, "IntlYen", Qt::Key_Backslash, QStringLiteral("\\"));
    addKey("ro", 89 + 8, 0x73, "IntlRo", Qt::Key_Underscore, QStringLiteral("_"));
    addKey("backspace", 14 + 8, 0x0E, "Backspace", Qt::Key_Backspace, QStringLiteral("BS"));
    addKey("enter", 28 + 8, 0x1C, "Enter", Qt::Key_Return, QStringLiteral("　 Enter"));
    addKey("keypad enter", 96 + 8, 0x11C, "NumpadEnter", Qt::Key_Enter, QStringLiteral("　 Enter"));
    addKey("space", 57 + 8, 0x39, "Space", Qt::Key_Space, QString());
}

void TestScanCodes::keysWithCaps()
{
    QFETCH(QString, table);
    QFETCH(uint, scanCode);
    QFETCH(int, qtKey);
    QFETCH(QString, caption);

    const int cap = capForScanCode(scanCode, tableNamed(table));
    QVERIFY(cap != 0);
    const KeyCap &keyCap = keyCaps().at(size_t(cap - 1));
    QCOMPARE(keyCap.captionText(), caption);
    QVERIFY(keyCap.kind != CapKind::Inert);
    QCOMPARE(capForQtKey(qtKey, false), cap);
}

// Keys whose caps are decoration, keys with no cap, and the keys that share
// a code with a key that has a cap but differ by Windows' extended flag.
void TestScanCodes::keysWithoutCaps_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<uint>("scanCode");

    addKeyWithoutCap("henkan", 92 + 8, 0x79, "Convert");
    addKeyWithoutCap("muhenkan", 94 + 8, 0x7B, "NonConvert");
    addKeyWithoutCap("katakana hiragana", 93 + 8, 0x70, "KanaMode");
    addKeyWithoutCap("zenkaku hankaku", 41 + 8, 0x29, "Backquote");
    addKeyWithoutCap("tab", 15 + 8, 0x0F, "Tab");
    addKeyWithoutCap("left shift", 42 + 8, 0x2A, "ShiftLeft");
    addKeyWithoutCap("right shift", 54 + 8, 0x36, "ShiftRight");
    addKeyWithoutCap("left control", 29 + 8, 0x1D, "ControlLeft");
    addKeyWithoutCap("right control", 97 + 8, 0x11D, "ControlRight");
    addKeyWithoutCap("left alt", 56 + 8, 0x38, "AltLeft");
    addKeyWithoutCap("right alt", 100 + 8, 0x138, "AltRight");
    addKeyWithoutCap("escape", 1 + 8, 0x01, "Escape");
    addKeyWithoutCap("f1", 59 + 8, 0x3B, "F1");
    addKeyWithoutCap("f12", 88 + 8, 0x58, "F12");
    addKeyWithoutCap("keypad slash", 98 + 8, 0x135, "NumpadDivide");
    addKeyWithoutCap("keypad asterisk", 55 + 8, 0x37, "NumpadMultiply");
    addKeyWithoutCap("keypad minus", 74 + 8, 0x4A, "NumpadSubtract");
    addKeyWithoutCap("keypad plus", 78 + 8, 0x4E, "NumpadAdd");
    addKeyWithoutCap("keypad period", 83 + 8, 0x53, "NumpadDecimal");
    // The keypad's digits, and the extended keys on the same codes.
    const struct {
        const char *digit;
        quint32 code;
        const char *extended;
    } keypad[] = {{"7", 0x47, "home"},      {"8", 0x48, "up"},    {"9", 0x49, "page up"}, {"4", 0x4B, "left"},
                  {"5", 0x4C, nullptr},     {"6", 0x4D, "right"}, {"1", 0x4F, "end"},     {"2", 0x50, "down"},
                  {"3", 0x51, "page down"}, {"0", 0x52, "insert"}};
    for (const auto &k : keypad) {
        addKeyWithoutCap(QByteArray("keypad ") + k.digit, k.code + 8, k.code,
                         qPrintable(QStringLiteral("Numpad") + QLatin1String(k.digit)));
        if (k.extended)
            QTest::newRow((QByteArray("windows: ") + k.extended).constData())
                << QStringLiteral("windows") << uint(0x100 + k.code);
    }
    QTest::newRow("x11: delete") << QStringLiteral("x11") << uint(111 + 8);
    QTest::newRow("windows: delete") << QStringLiteral("windows") << uint(0x153);
    QTest::newRow("x11: none") << QStringLiteral("x11") << 0u;
    QTest::newRow("windows: none") << QStringLiteral("windows") << 0u;
    QTest::newRow("windows: beyond the extended keys") << QStringLiteral("windows") << uint(0x21C);
    for (const char *web : {"ArrowLeft", "Home", "Delete", "F2", "F3", "MetaLeft", "Lang1"})
        QTest::newRow((QByteArray("web: ") + web).constData()) << QStringLiteral("web") << uint(webCode(web));
    QTest::newRow("web: none") << QStringLiteral("web") << 0u;
    QTest::newRow("web: beyond the table") << QStringLiteral("web") << uint(std::size(webKeys) + 1);
}

void TestScanCodes::keysWithoutCaps()
{
    QFETCH(QString, table);
    QFETCH(uint, scanCode);

    QCOMPARE(capForScanCode(scanCode, tableNamed(table)), 0);
}

void TestScanCodes::everyCapHasItsKey_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("x11") << QStringLiteral("x11");
    QTest::newRow("windows") << QStringLiteral("windows");
    QTest::newRow("web") << QStringLiteral("web");
}

// Each cap that reacts has exactly one key, Enter two (the main and the
// keypad's); decoration caps have none.
void TestScanCodes::everyCapHasItsKey()
{
    QFETCH(QString, table);

    std::map<int, int> keysOfCap;
    for (quint32 code = 0; code < 0x400; ++code) {
        if (const int cap = capForScanCode(code, tableNamed(table)))
            ++keysOfCap[cap];
    }
    for (const KeyCap &cap : keyCaps()) {
        const int expected = cap.kind == CapKind::Inert ? 0 : cap.number == keycaps::enter ? 2 : 1;
        QVERIFY2(keysOfCap[cap.number] == expected,
                 qPrintable(QStringLiteral("Label%1 has %2 keys").arg(cap.number).arg(keysOfCap[cap.number])));
    }
}

// The game reads the codes of the window system it was built for.
void TestScanCodes::nativeCodes()
{
#if defined(Q_OS_WIN)
    const ScanCodeTable expected = windowsScanCodes();
#elif defined(Q_OS_WASM)
    const ScanCodeTable expected = webScanCodes();
#else
    const ScanCodeTable expected = x11ScanCodes();
#endif
    for (quint32 code = 0; code < 0x400; ++code)
        QCOMPARE(capForScanCode(code), capForScanCode(code, expected));
}

// What a key types under a Japanese layout, where the browser does not say
// (an input method composing sends "Process"): ろ and ¥ type the same
// backslash unshifted but differ with Shift; 0 types nothing shifted.
void TestScanCodes::webKeysType_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("shifted");
    // clang-format off
    QTest::newRow("KeyA") << "KeyA" << "a" << "A";
    QTest::newRow("KeyZ") << "KeyZ" << "z" << "Z";
    QTest::newRow("Digit1") << "Digit1" << "1" << "!";
    QTest::newRow("Digit0") << "Digit0" << "0" << "";
    QTest::newRow("Minus") << "Minus" << "-" << "=";
    QTest::newRow("Equal") << "Equal" << "^" << "~";
    QTest::newRow("IntlYen") << "IntlYen" << "\\" << "|";
    QTest::newRow("BracketLeft") << "BracketLeft" << "@" << "`";
    QTest::newRow("BracketRight") << "BracketRight" << "[" << "{";
    QTest::newRow("Semicolon") << "Semicolon" << ";" << "+";
    QTest::newRow("Quote") << "Quote" << ":" << "*";
    QTest::newRow("Backslash") << "Backslash" << "]" << "}";
    QTest::newRow("Slash") << "Slash" << "/" << "?";
    QTest::newRow("IntlRo") << "IntlRo" << "\\" << "_";
    QTest::newRow("Space") << "Space" << " " << " ";
    QTest::newRow("Enter") << "Enter" << "" << "";
    QTest::newRow("Tab") << "Tab" << "" << "";
    // clang-format on
}

void TestScanCodes::webKeysType()
{
    QFETCH(QString, code);
    QFETCH(QString, plain);
    QFETCH(QString, shifted);
    const WebKey *key = webKeyOf(webCode(qPrintable(code)));
    QVERIFY(key);
    QCOMPARE(key->code, std::string_view(qPrintable(code)));
    auto text = [](char16_t c) { return c ? QString(QChar(c)) : QString(); };
    QCOMPARE(text(key->plain), plain);
    QCOMPARE(text(key->shifted), shifted);
}

// Every code is in the table once; unknown codes have none.
void TestScanCodes::webCodes()
{
    for (const WebKey &key : webKeys)
        QCOMPARE(webKeyOf(webScanCode(key.code)), &key);
    QCOMPARE(webScanCode("KeyÄ"), 0u);
    QCOMPARE(webScanCode(""), 0u);
    QCOMPARE(webScanCode("keya"), 0u);
    QCOMPARE(webKeyOf(0), nullptr);
}

QTEST_APPLESS_MAIN(TestScanCodes)
#include "tst_scan_codes.moc"
