#include "game/KeyCaps.h"
#include "game/KeyboardPanel.h"
#include "support/GameWindowFixture.h"
#include "support/NativeScanCodes.h"
#include "ui/Colors.h"
#include "ui/Fonts.h"

#include <QFrame>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

using namespace quorave;
using namespace quorave::testing;

namespace {

// What a cap shows: its first colour, lit (red) or at rest (button face).
enum Shade { Initial, Lit, Rest };

// Caps are found by object name, "Label" plus the cap number, among the frame's own children. The
// result is null when no such label exists. Cap 0, which the test data uses for "no cap", has no
// place here, so callers loop from 1 or pass a real cap.
QLabel *capLabel(GameWindowFixture &f, int number)
{
    return f.form().keyboardFrame()->findChild<QLabel *>(QStringLiteral("Label%1").arg(number),
                                                         Qt::FindDirectChildrenOnly);
}

QColor backOf(QLabel *label)
{
    return label->palette().color(QPalette::Window);
}

// Just the Initial shade depends on the cap: it is looked up in the key table, where cap n sits at
// index n - 1, so cap 3 reads entry 2. A number of 0 would wrap to a huge index. Lit and Rest are
// the same for every cap.
QColor shadeColor(int number, Shade shade)
{
    switch (shade) {
    case Initial:
        return bgr(keyCaps().at(size_t(number - 1)).back);
    case Lit:
        return bgr(colors::red);
    case Rest:
        break;
    }
    // Rest is taken from the application palette at the time of the call, so the expected colour
    // follows the style the test runs under instead of a fixed value.
    return QApplication::palette().color(QPalette::Button);
}

using CapColors = std::array<QColor, keycaps::count>;

// Takes the colours by value, so later key events do not alter a snapshot. Entry n - 1 belongs to
// cap n.
CapColors capColors(GameWindowFixture &f)
{
    CapColors colors;
    for (int n = 1; n <= keycaps::count; ++n)
        colors[size_t(n - 1)] = backOf(capLabel(f, n));
    return colors;
}

// Every cap keeps the colour it had, except `cap` (if any), which shows `shade`.
void checkColors(GameWindowFixture &f, const CapColors &before, int cap, Shade shade)
{
    const CapColors now = capColors(f);
    for (int n = 1; n <= keycaps::count; ++n) {
        const QColor expected = n == cap ? shadeColor(n, shade) : before[size_t(n - 1)];
        if (now[size_t(n - 1)] != expected) {
            QFAIL(qPrintable(
                QStringLiteral("Label%1 is %2, expected %3").arg(n).arg(now[size_t(n - 1)].name(), expected.name())));
        }
    }
}

// A fixture whose arming timer cannot fire behind the test's back.
struct QuietFixture : GameWindowFixture {
    // The base class has built the game by the time this body runs, so the timer exists and can be
    // stopped. If it fired during a test, the game would start waiting for Space, and a Space
    // press would give two beeps instead of one. Tests that need that state call onArmingTick()
    // themselves.
    QuietFixture() { game().armingTimer()->stop(); }
};

} // namespace

// Qt Test finds the slots through the meta-object and pairs each test with the slot of the same
// name ending in _data. The test body runs once per row, and since the fixture is a local
// variable, each row starts with a new window and caps in their first colours.
class TestKeyboardPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
    void autoRepeat_data();
    void autoRepeat();
    void shiftReleasedFirst_data();
    void shiftReleasedFirst();
    void releaseWhileWindowDisabled_data();
    void releaseWhileWindowDisabled();
    void restColourStays();
    void enterBeeps_data();
    void enterBeeps();
    void spaceBeeps_data();
    void spaceBeeps();
    void capsReactBeforeTheGame();
    void layout_data();
    void layout();
    void everyCap();
    void captionLines_data();
    void captionLines();
    void shiftedSymbolsWithoutScanCode_data();
    void shiftedSymbolsWithoutScanCode();
};

void TestKeyboardPanel::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<uint>("scanCode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("viaQTest"); // QTest's own events, without scan codes
    QTest::addColumn<int>("cap");       // 0: no cap reacts
    QTest::addColumn<int>("pressBeeps");
    QTest::addColumn<int>("pressShade");
    QTest::addColumn<int>("releaseBeeps");
    QTest::addColumn<int>("releaseShade");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int keypad = Qt::KeypadModifier;
    auto lights = [](const char *name, int key, uint scan, int mods, const QString &text, bool qtest, int cap) {
        QTest::newRow(name) << key << scan << mods << text << qtest << cap << 1 << int(Lit) << 0 << int(Rest);
    };
    auto beepsUp = [](const char *name, int key, uint scan, int mods, const QString &text, bool qtest, int cap) {
        QTest::newRow(name) << key << scan << mods << text << qtest << cap << 0 << int(Initial) << 1 << int(Rest);
    };
    auto nothing = [](const char *name, int key, uint scan, int mods, bool qtest) {
        QTest::newRow(name) << key << scan << mods << QString() << qtest << 0 << 0 << int(Initial) << 0 << int(Initial);
    };

    lights("letter a", Qt::Key_A, scan::a, none, QStringLiteral("a"), false, 3);
    lights("shift+a", Qt::Key_A, scan::a, shift, QStringLiteral("A"), false, 3);
    lights("letter m", Qt::Key_M, scan::m, none, QStringLiteral("m"), false, 28);
    lights("digit 1", Qt::Key_1, scan::digit1, none, QStringLiteral("1"), false, 1);
    lights("shift+2 (\")", Qt::Key_QuoteDbl, scan::digit2, shift, QStringLiteral("\""), false, 5);
    lights("digit 0", Qt::Key_0, scan::digit0, none, QStringLiteral("0"), false, 37);
    nothing("keypad 1", Qt::Key_1, scan::keypad1, keypad, false);
    nothing("keypad 5", Qt::Key_5, scan::keypad5, keypad, false);
    lights("backspace", Qt::Key_Backspace, scan::backspace, none, QString(), false, keycaps::backspace);
    lights("enter", Qt::Key_Return, scan::enter, none, QStringLiteral("\r"), false, keycaps::enter);
    lights("keypad enter", Qt::Key_Enter, scan::keypadEnter, keypad, QStringLiteral("\r"), false, keycaps::enter);
    lights("space", Qt::Key_Space, scan::space, none, QStringLiteral(" "), false, keycaps::space);

    beepsUp("jis minus", Qt::Key_Minus, scan::minus, none, QStringLiteral("-"), false, 41);
    beepsUp("jis ^", Qt::Key_AsciiCircum, scan::caret, none, QStringLiteral("^"), false, 45);
    beepsUp("jis yen", Qt::Key_Backslash, scan::yen, none, QStringLiteral("\\"), false, 49);
    beepsUp("jis @", Qt::Key_At, scan::at, none, QStringLiteral("@"), false, 42);
    beepsUp("jis [", Qt::Key_BracketLeft, scan::bracketLeft, none, QStringLiteral("["), false, 46);
    beepsUp("jis ;", Qt::Key_Semicolon, scan::semicolon, none, QStringLiteral(";"), false, 39);
    beepsUp("jis :", Qt::Key_Colon, scan::colon, none, QStringLiteral(":"), false, 43);
    beepsUp("jis ]", Qt::Key_BracketRight, scan::bracketRight, none, QStringLiteral("]"), false, 47);
    beepsUp("jis comma", Qt::Key_Comma, scan::comma, none, QStringLiteral(","), false, 32);
    beepsUp("jis period", Qt::Key_Period, scan::period, none, QStringLiteral("."), false, 36);
    beepsUp("jis slash", Qt::Key_Slash, scan::slash, none, QStringLiteral("/"), false, 40);
    beepsUp("jis ro", Qt::Key_Backslash, scan::ro, none, QStringLiteral("\\"), false, 44);
    beepsUp("jis shift+ro (_)", Qt::Key_Underscore, scan::ro, shift, QStringLiteral("_"), false, 44);

    nothing("shift", Qt::Key_Shift, scan::shiftLeft, none, false);
    nothing("control", Qt::Key_Control, scan::controlLeft, none, false);
    nothing("tab", Qt::Key_Tab, scan::tab, none, false);
    nothing("f5", Qt::Key_F5, scan::f5, none, false);

    // Without scan codes the Qt key tells the key.
    lights("no scan: letter z", Qt::Key_Z, 0, none, QStringLiteral("z"), false, 4);
    lights("no scan: shift+1", Qt::Key_1, 0, shift, QStringLiteral("!"), false, 1);
    lights("no scan: ! of shift+1", Qt::Key_Exclam, 0, shift, QStringLiteral("!"), false, 1);
    beepsUp("no scan: ~ of shift+^", Qt::Key_AsciiTilde, 0, shift, QStringLiteral("~"), false, 45);
    beepsUp("no scan: yen", Qt::Key_yen, 0, none, QString(), false, 49);
    nothing("no scan: keypad 7", Qt::Key_7, 0, keypad, false);
    nothing("no scan: keypad minus", Qt::Key_Minus, 0, keypad, false);
    lights("qtest: letter q", Qt::Key_Q, 0, none, QString(), true, 2);
    lights("qtest: shift+k", Qt::Key_K, 0, shift, QString(), true, 31);
    lights("qtest: digit 9", Qt::Key_9, 0, none, QString(), true, 33);
    lights("qtest: enter", Qt::Key_Return, 0, none, QString(), true, keycaps::enter);
    lights("qtest: keypad enter", Qt::Key_Enter, 0, keypad, QString(), true, keycaps::enter);
    lights("qtest: backspace", Qt::Key_Backspace, 0, none, QString(), true, keycaps::backspace);
    lights("qtest: space", Qt::Key_Space, 0, none, QString(), true, keycaps::space);
    beepsUp("qtest: comma", Qt::Key_Comma, 0, none, QString(), true, 32);
    beepsUp("qtest: underscore", Qt::Key_Underscore, 0, shift, QString(), true, 44);
    nothing("qtest: keypad 3", Qt::Key_3, 0, keypad, true);
    nothing("qtest: tab", Qt::Key_Tab, 0, none, true);
    nothing("qtest: alt", Qt::Key_Alt, 0, none, true);
}

void TestKeyboardPanel::keys()
{
    QFETCH(int, key);
    QFETCH(uint, scanCode);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, viaQTest);
    QFETCH(int, cap);
    QFETCH(int, pressBeeps);
    QFETCH(int, pressShade);
    QFETCH(int, releaseBeeps);
    QFETCH(int, releaseShade);

    QuietFixture f;
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // The snapshot has to be taken before the first event, or a cap changed by the press would
    // count as its normal colour.
    const CapColors before = capColors(f);
    auto send = [&](QEvent::Type type) {
        if (viaQTest) {
            if (type == QEvent::KeyPress)
                f.press(Qt::Key(key), mods);
            else
                f.release(Qt::Key(key), mods);
        } else {
            // The false says that this is not an auto-repeat event; autoRepeat() covers the other
            // case.
            f.sendKey(type, key, scanCode, false, mods, text);
        }
    };

    send(QEvent::KeyPress);
    // Reading the count also resets it, so the release below is judged on its own beeps: a letter
    // gives 1 here and 0 there, a comma 0 here and 1 there.
    QCOMPARE(f.beeper.take(), pressBeeps);
    checkColors(f, before, cap, Shade(pressShade));

    send(QEvent::KeyRelease);
    QCOMPARE(f.beeper.take(), releaseBeeps);
    checkColors(f, before, cap, Shade(releaseShade));
}

void TestKeyboardPanel::autoRepeat_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<uint>("scanCode");
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("beepsPerPress");
    QTest::addColumn<int>("releaseBeeps");
    QTest::addColumn<int>("heldShade");

    QTest::newRow("letter j") << int(Qt::Key_J) << uint(scan::j) << 27 << 1 << 0 << int(Lit);
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << uint(scan::backspace) << keycaps::backspace << 1 << 0
                               << int(Lit);
    QTest::newRow("space") << int(Qt::Key_Space) << uint(scan::space) << keycaps::space << 1 << 0 << int(Lit);
    QTest::newRow("comma") << int(Qt::Key_Comma) << uint(scan::comma) << 32 << 0 << 1 << int(Initial);
    QTest::newRow("keypad 2") << int(Qt::Key_2) << uint(scan::keypad2) << 0 << 0 << 0 << int(Initial);
}

// X11 repeats a held key as pairs of auto-repeat release and press, then
// one real release.
void TestKeyboardPanel::autoRepeat()
{
    QFETCH(int, key);
    QFETCH(uint, scanCode);
    QFETCH(int, cap);
    QFETCH(int, beepsPerPress);
    QFETCH(int, releaseBeeps);
    QFETCH(int, heldShade);

    QuietFixture f;
    const CapColors before = capColors(f);
    f.sendKey(QEvent::KeyPress, key, scanCode);
    QCOMPARE(f.beeper.take(), beepsPerPress);
    for (int i = 0; i < 8; ++i) {
        // An auto-repeat release must not count as the key coming up. If it did, a held J would
        // drop to the rest colour between repeats, and a held comma would beep eight times before
        // it is let go.
        f.sendKey(QEvent::KeyRelease, key, scanCode, true);
        QCOMPARE(f.beeper.take(), 0);
        checkColors(f, before, cap, Shade(heldShade));
        f.sendKey(QEvent::KeyPress, key, scanCode, true);
        // Each repeated press beeps like the first one. Holding J through this loop gives 1 + 8 =
        // 9 beeps, holding comma gives none until the real release below.
        QCOMPARE(f.beeper.take(), beepsPerPress);
        checkColors(f, before, cap, Shade(heldShade));
    }
    f.sendKey(QEvent::KeyRelease, key, scanCode);
    QCOMPARE(f.beeper.take(), releaseBeeps);
    // This is the real release, so the cap settles now. For cap 0 the shade makes no difference,
    // since no cap is compared with it.
    checkColors(f, before, cap, cap == 0 ? Initial : Rest);
}

// The same sequence runs twice, once where the scan code identifies the key and once where only
// the Qt key does. The second row depends on "!" and "1" leading to the same cap.
void TestKeyboardPanel::shiftReleasedFirst_data()
{
    QTest::addColumn<uint>("shiftScan");
    QTest::addColumn<uint>("keyScan");

    QTest::newRow("scan codes") << uint(scan::shiftLeft) << uint(scan::digit1);
    QTest::newRow("no scan codes") << 0u << 0u;
}

// Shift goes up before 1: the press says "!", the release says "1".
void TestKeyboardPanel::shiftReleasedFirst()
{
    QFETCH(uint, shiftScan);
    QFETCH(uint, keyScan);

    QuietFixture f;
    const CapColors before = capColors(f);
    f.sendKey(QEvent::KeyPress, Qt::Key_Shift, shiftScan, false, Qt::ShiftModifier);
    f.sendKey(QEvent::KeyPress, Qt::Key_Exclam, keyScan, false, Qt::ShiftModifier, QStringLiteral("!"));
    // Covers both presses above: Shift adds no beep, the 1 key adds one.
    QCOMPARE(f.beeper.take(), 1);
    checkColors(f, before, 1, Lit);
    f.sendKey(QEvent::KeyRelease, Qt::Key_Shift, shiftScan);
    QCOMPARE(f.beeper.take(), 0);
    checkColors(f, before, 1, Lit);
    // The key is now reported as 1 although it went down as "!". If press and release were matched
    // by Qt key alone, the cap would stay red for good.
    f.sendKey(QEvent::KeyRelease, Qt::Key_1, keyScan, false, Qt::NoModifier, QStringLiteral("1"));
    QCOMPARE(f.beeper.take(), 0);
    checkColors(f, before, 1, Rest);
}

// Covers both kinds of key. S and Enter are left red by the lost release, period is left in its
// first colour and still owes its beep.
void TestKeyboardPanel::releaseWhileWindowDisabled_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<uint>("scanCode");
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("heldShade");
    QTest::addColumn<int>("releaseBeeps");

    QTest::newRow("letter s") << int(Qt::Key_S) << uint(scan::s) << 7 << int(Lit) << 0;
    QTest::newRow("enter") << int(Qt::Key_Return) << uint(scan::enter) << keycaps::enter << int(Lit) << 0;
    QTest::newRow("period") << int(Qt::Key_Period) << uint(scan::period) << 36 << int(Initial) << 1;
}

// A key that comes up while the window takes no keys leaves its cap as it
// was; the next release of that key in the window settles it.
void TestKeyboardPanel::releaseWhileWindowDisabled()
{
    QFETCH(int, key);
    QFETCH(uint, scanCode);
    QFETCH(int, cap);
    QFETCH(int, heldShade);
    QFETCH(int, releaseBeeps);

    QuietFixture f;
    const CapColors before = capColors(f);
    f.sendKey(QEvent::KeyPress, key, scanCode);
    // Drops the beeps of the press, which keys() already checks, so the next count covers only the
    // release sent to the disabled window.
    f.beeper.take();
    f.form().setEnabled(false);
    f.sendKey(QEvent::KeyRelease, key, scanCode);
    QCOMPARE(f.beeper.take(), 0);
    checkColors(f, before, cap, Shade(heldShade));

    f.form().setEnabled(true);
    // Another key pressed and released after the window is enabled again must not settle the stuck
    // cap. Since W changes its own cap here, comparing all caps with `before` would fail, so from
    // this point only the cap under test is read.
    f.sendKey(QEvent::KeyPress, Qt::Key_W, scan::w);
    f.sendKey(QEvent::KeyRelease, Qt::Key_W, scan::w);
    f.beeper.take();
    QCOMPARE(backOf(capLabel(f, cap)), shadeColor(cap, Shade(heldShade)));

    // A release with no new press before it. It still gives the full reaction, one beep for period
    // and none for S, and brings the cap to the rest colour.
    f.sendKey(QEvent::KeyRelease, key, scanCode);
    QCOMPARE(f.beeper.take(), releaseBeeps);
    QCOMPARE(backOf(capLabel(f, cap)), shadeColor(cap, Rest));
}

// Once released, a cap never goes back to its first colour, also across
// games.
void TestKeyboardPanel::restColourStays()
{
    QuietFixture f;
    // Slash and Space stand for the two kinds of key: the slash cap goes directly from its first
    // colour to rest, the Space cap goes by way of red.
    f.sendKey(QEvent::KeyPress, Qt::Key_Slash, scan::slash);
    f.sendKey(QEvent::KeyRelease, Qt::Key_Slash, scan::slash);
    f.sendKey(QEvent::KeyPress, Qt::Key_Space, scan::space);
    f.sendKey(QEvent::KeyRelease, Qt::Key_Space, scan::space);
    f.forceSlot(2);
    f.startGame();
    // A press of slash alone does not colour its cap, so what is read next is the colour kept
    // since before the game started. It must be the rest colour, not the first one.
    f.sendKey(QEvent::KeyPress, Qt::Key_Slash, scan::slash);
    QCOMPARE(backOf(capLabel(f, 40)), shadeColor(40, Rest));
    QCOMPARE(backOf(capLabel(f, keycaps::space)), shadeColor(keycaps::space, Rest));
}

void TestKeyboardPanel::enterBeeps_data()
{
    QTest::addColumn<QString>("answer"); // "=" stands for the target
    QTest::addColumn<int>("pressBeeps");
    QTest::addColumn<QColor>("answerColor");

    QTest::newRow("wrong answer") << QStringLiteral("tunakam") << 2 << bgr(colors::red);
    QTest::newRow("right answer") << QStringLiteral("=") << 1 << bgr(colors::black);
    QTest::newRow("empty box") << QString() << 1 << QColor();
}

// Enter's cap beeps once at the press; a wrong answer adds its own beep.
void TestKeyboardPanel::enterBeeps()
{
    QFETCH(QString, answer);
    QFETCH(int, pressBeeps);
    QFETCH(QColor, answerColor);

    QuietFixture f;
    f.forceSlot(2);
    f.startGame();
    const QColor startColor = f.answerColor();
    // Starting a game may beep too. Those beeps are dropped so that the count below belongs to the
    // Enter press alone.
    f.beeper.take();
    if (answer == QStringLiteral("="))
        f.typeTarget();
    else
        f.answer()->setText(answer);

    f.sendKey(QEvent::KeyPress, Qt::Key_Return, scan::enter, false, Qt::NoModifier, QStringLiteral("\r"));
    // A wrong answer gives 2, one beep from the cap and one from the game; a right answer or an
    // empty box gives just the cap's 1.
    QCOMPARE(f.beeper.take(), pressBeeps);
    QCOMPARE(backOf(capLabel(f, keycaps::enter)), bgr(colors::red));
    // Separates the two outcomes with a single beep: a right answer must be black, an empty box
    // must keep its start colour.
    QCOMPARE(f.answerColor(), answerColor.isValid() ? answerColor : startColor);

    f.sendKey(QEvent::KeyRelease, Qt::Key_Return, scan::enter, false, Qt::NoModifier, QStringLiteral("\r"));
    QCOMPARE(f.beeper.take(), 0);
    QCOMPARE(backOf(capLabel(f, keycaps::enter)), shadeColor(keycaps::enter, Rest));
}

void TestKeyboardPanel::spaceBeeps_data()
{
    QTest::addColumn<int>("state"); // 0 loaded, 1 waiting, 2 running
    QTest::addColumn<int>("pressBeeps");
    QTest::addColumn<bool>("starts");

    QTest::newRow("loaded") << 0 << 1 << false;
    QTest::newRow("waiting") << 1 << 2 << true;
    QTest::newRow("running") << 2 << 1 << false;
}

// The Space cap beeps at every press; a press that prepares a start adds
// a second beep.
void TestKeyboardPanel::spaceBeeps()
{
    QFETCH(int, state);
    QFETCH(int, pressBeeps);
    QFETCH(bool, starts);

    QuietFixture f;
    // The fixture has stopped the arming timer, so its tick is called by hand to make the game
    // wait for Space. State 0 needs no step, as it is how the window comes up.
    if (state == 1)
        f.game().onArmingTick();
    if (state == 2) {
        f.forceSlot(2);
        f.startGame();
    }
    f.beeper.take();

    f.sendKey(QEvent::KeyPress, Qt::Key_Space, scan::space, false, Qt::NoModifier, QStringLiteral(" "));
    // In the waiting state the count is 2, the cap's beep plus that of the start preparation. In
    // the other two states Space is just a key with a cap.
    QCOMPARE(f.beeper.take(), pressBeeps);
    QCOMPARE(backOf(capLabel(f, keycaps::space)), bgr(colors::red));

    f.sendKey(QEvent::KeyRelease, Qt::Key_Space, scan::space, false, Qt::NoModifier, QStringLiteral(" "));
    QCOMPARE(f.beeper.take(), 0);
    QCOMPARE(backOf(capLabel(f, keycaps::space)), shadeColor(keycaps::space, Rest));
    // Checked after the release, and for all three states: the stopwatch timer must run only if
    // the press prepared a start. In the row with a running game it is expected to be inactive.
    QCOMPARE(f.game().stopwatchTimer()->isActive(), starts);
}

namespace {
// Notes the Space and Enter caps' colours at each beep.
class WatchingBeeper final : public Beeper
{
public:
    // The colour is read inside the beep call, which fixes the order of beep and colour change; a
    // count read afterwards could not show it. `watch` must be set before the first beep, as
    // calling an empty std::function throws.
    void beep() override { seen.push_back(watch()); }
    std::function<QColor()> watch;
    std::vector<QColor> seen;
};
} // namespace

// The cap beeps and lights before the game's own step runs.
void TestKeyboardPanel::capsReactBeforeTheGame()
{
    // Built by hand because the window needs this beeper instead of the counting one of the
    // fixture. The services are declared before the window, so they are destroyed after it.
    WatchingBeeper beeper;
    FakeRandom random;
    FixedCourse course;
    SpellingStore spellings;
    MainWindow window(GameServices{beeper, random, course, spellings});
    // Same reason as in QuietFixture: a tick in the middle of the test would change what Space
    // does.
    window.game().armingTimer()->stop();
    window.show();
    QLabel *enterCap = window.keyboardFrame()->findChild<QLabel *>(QStringLiteral("Label51"));
    QLabel *spaceCap = window.keyboardFrame()->findChild<QLabel *>(QStringLiteral("Label60"));
    QVERIFY(enterCap && spaceCap);
    // Events go to the native window handle, which exists once the window is shown, hence the
    // show() above. sendEvent() delivers at once, so `seen` is complete when this returns.
    auto send = [&](QEvent::Type type, int key, uint scan) {
        QKeyEvent event(type, key, Qt::NoModifier, scan, 0, 0);
        QApplication::sendEvent(window.windowHandle(), &event);
    };

    // A wrong answer beeps after the Enter cap's beep and its red.
    window.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("x"));
    beeper.watch = [&] { return backOf(enterCap); };
    send(QEvent::KeyPress, Qt::Key_Return, scan::enter);
    // Two beeps in order: the cap's own, heard while the cap is still light grey, then the game's
    // for the wrong answer, when the cap is already red. If the game ran first, its beep would
    // also see light grey.
    QCOMPARE(beeper.seen, (std::vector<QColor>{bgr(keycaps::lightGrey), bgr(colors::red)}));
    send(QEvent::KeyRelease, Qt::Key_Return, scan::enter);

    // The start preparation beeps after the Space cap's beep and its red.
    beeper.seen.clear();
    // Space has not been pressed in this window so far, so its cap still has its first colour and
    // the first beep below can be told from the second.
    beeper.watch = [&] { return backOf(spaceCap); };
    window.game().onArmingTick();
    send(QEvent::KeyPress, Qt::Key_Space, scan::space);
    QCOMPARE(beeper.seen, (std::vector<QColor>{bgr(keycaps::lightGrey), bgr(colors::red)}));
}

void TestKeyboardPanel::layout_data()
{
    QTest::addColumn<int>("cap");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry"); // pixels in Frame1
    QTest::addColumn<unsigned>("back");
    QTest::addColumn<bool>("smallFont");

    const unsigned grey = keycaps::lightGrey;
    const unsigned blue = keycaps::lightBlue;
    const unsigned yellow = keycaps::lightYellow;
    const unsigned pink = keycaps::lightPink;
    QTest::newRow("半角") << 52 << QStringLiteral("半角") << QRect(16, 16, 25, 17) << yellow << true;
    QTest::newRow("1") << 1 << QStringLiteral("1") << QRect(48, 16, 17, 17) << grey << false;
    QTest::newRow("0") << 37 << QStringLiteral("0") << QRect(264, 16, 17, 17) << grey << false;
    QTest::newRow("backslash") << 49 << QStringLiteral("\\") << QRect(336, 16, 17, 17) << blue << false;
    QTest::newRow("BS") << 50 << QStringLiteral("BS") << QRect(376, 16, 25, 17) << grey << false;
    QTest::newRow("Tab") << 53 << QStringLiteral("Tab") << QRect(16, 40, 33, 17) << yellow << false;
    QTest::newRow("Q") << 2 << QStringLiteral("Q") << QRect(56, 40, 17, 17) << grey << false;
    QTest::newRow("[") << 46 << QStringLiteral("[") << QRect(320, 40, 17, 17) << blue << false;
    QTest::newRow("Enter") << 51 << QStringLiteral("　 Enter") << QRect(368, 40, 33, 41) << grey << false;
    QTest::newRow("英数") << 54 << QStringLiteral("英数") << QRect(16, 64, 41, 17) << yellow << true;
    QTest::newRow("L") << 35 << QStringLiteral("L") << QRect(256, 64, 17, 17) << grey << false;
    QTest::newRow("]") << 47 << QStringLiteral("]") << QRect(328, 64, 17, 17) << blue << false;
    QTest::newRow("left Shift") << 55 << QStringLiteral("Shift") << QRect(16, 88, 49, 17) << yellow << false;
    QTest::newRow("Z") << 4 << QStringLiteral("Z") << QRect(72, 88, 17, 17) << grey << false;
    QTest::newRow("_") << 44 << QStringLiteral("_") << QRect(312, 88, 17, 17) << blue << false;
    QTest::newRow("right Shift") << 48 << QStringLiteral("Shift") << QRect(352, 88, 49, 17) << yellow << false;
    QTest::newRow("left Ctrl") << 56 << QStringLiteral("Ctrl") << QRect(16, 112, 33, 17) << pink << false;
    QTest::newRow("57") << 57 << QString() << QRect(56, 112, 25, 17) << pink << false;
    QTest::newRow("無変") << 59 << QStringLiteral("無変") << QRect(120, 112, 33, 17) << pink << true;
    QTest::newRow("Space bar") << 60 << QString() << QRect(160, 112, 65, 17) << grey << false;
    QTest::newRow("変換") << 61 << QStringLiteral("変換") << QRect(232, 112, 33, 17) << pink << true;
    QTest::newRow("カナ") << 62 << QStringLiteral("カナ") << QRect(272, 112, 25, 17) << pink << true;
    QTest::newRow("right Alt") << 63 << QStringLiteral("Alt") << QRect(304, 112, 17, 17) << pink << false;
    QTest::newRow("65") << 65 << QString() << QRect(352, 112, 17, 17) << pink << false;
    QTest::newRow("right Ctrl") << 66 << QStringLiteral("Ctrl") << QRect(376, 112, 25, 17) << pink << false;
}

void TestKeyboardPanel::layout()
{
    QFETCH(int, cap);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(unsigned, back);
    QFETCH(bool, smallFont);

    QuietFixture f;
    QLabel *label = capLabel(f, cap);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(backOf(label), bgr(back));
    // Without this flag the label would not paint its palette colour, and the colour check above
    // would pass on a cap that shows nothing of it.
    QVERIFY(label->autoFillBackground());
    if (smallFont) {
        // The caps with Japanese captions have their own font; the others must have exactly the
        // font of the form.
        QCOMPARE(label->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
        QCOMPARE(label->font().pointSizeF(), 8.25);
    } else {
        QCOMPARE(label->font(), f.form().font());
    }
}

// What all caps share, and how many of each colour and font there are.
void TestKeyboardPanel::everyCap()
{
    QuietFixture f;
    const QList<QLabel *> labels = f.form().keyboardFrame()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(labels.size(), keycaps::count);

    std::map<QRgb, int> colorCounts;
    int smallFonts = 0;
    for (int n = 1; n <= keycaps::count; ++n) {
        QLabel *label = capLabel(f, n);
        QVERIFY2(label, qPrintable(QStringLiteral("Label%1").arg(n)));
        QCOMPARE(label->frameShape(), QFrame::Box);
        QCOMPARE(label->frameShadow(), QFrame::Plain);
        QCOMPARE(label->lineWidth(), 1);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
        ++colorCounts[backOf(label).rgb()];
        if (label->font().pointSizeF() == 8.25)
            ++smallFonts;
    }
    QCOMPARE(colorCounts[bgr(keycaps::lightGrey).rgb()], 39);
    QCOMPARE(colorCounts[bgr(keycaps::lightBlue).rgb()], 12);
    QCOMPARE(colorCounts[bgr(keycaps::lightYellow).rgb()], 5);
    QCOMPARE(colorCounts[bgr(keycaps::lightPink).rgb()], 10);
    QCOMPARE(smallFonts, 5);

    // Captions by row, left to right, as the caps stand.
    std::vector<QLabel *> byPlace(labels.begin(), labels.end());
    std::sort(byPlace.begin(), byPlace.end(),
              [](QLabel *a, QLabel *b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
    QStringList captions;
    for (QLabel *label : byPlace)
        captions << label->text();
    QCOMPARE(captions.join(QLatin1Char('|')),
             QStringLiteral("半角|1|2|3|4|5|6|7|8|9|0|-|^|\\|BS|"
                            "Tab|Q|W|E|R|T|Y|U|I|O|P|@|[|　 Enter|"
                            "英数|A|S|D|F|G|H|J|K|L|;|:|]|"
                            "Shift|Z|X|C|V|B|N|M|,|.|/|_|Shift|"
                            "Ctrl||Alt|無変||変換|カナ|Alt|||Ctrl"));
}

void TestKeyboardPanel::captionLines_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("widthOf"); // the cap is as wide as this text
    QTest::addColumn<int>("extra");       // plus these pixels
    QTest::addColumn<QStringList>("lines");

    const QString enter = QStringLiteral("　 Enter");
    QTest::newRow("enter, narrow cap") << enter << QStringLiteral("Enter") << 1
                                       << QStringList{QString(), QStringLiteral("Enter")};
    QTest::newRow("enter, wide cap") << enter << enter << 0 << QStringList{enter};
    QTest::newRow("word too wide") << QStringLiteral("Shift") << QStringLiteral("Shi") << 0
                                   << QStringList{QStringLiteral("Shift")};
    QTest::newRow("two words") << QStringLiteral("ab cd") << QStringLiteral("ab c") << 0
                               << QStringList{QStringLiteral("ab"), QStringLiteral("cd")};
    QTest::newRow("empty") << QString() << QStringLiteral("x") << 0 << QStringList{QString()};
}

void TestKeyboardPanel::captionLines()
{
    QFETCH(QString, caption);
    QFETCH(QString, widthOf);
    QFETCH(int, extra);
    QFETCH(QStringList, lines);

    const QFontMetrics metrics(namedFont(fonts::pGothic(), 9));
    QCOMPARE(capLines(caption, metrics, metrics.horizontalAdvance(widthOf) + extra), lines);
}

// Definitions may follow this line, since the slots are found through the class's meta-object. The
// moc file has to be included because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestKeyboardPanel)
#include "tst_keyboard_panel.moc"

// Where a key comes without a scan code, a shifted symbol is known by the
// key that types it on a Japanese keyboard.
void TestKeyboardPanel::shiftedSymbolsWithoutScanCode_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("caption");
    const struct {
        int key;
        const char *caption;
    } rows[] = {
        {Qt::Key_Exclam, "1"},     {Qt::Key_QuoteDbl, "2"},  {Qt::Key_NumberSign, "3"}, {Qt::Key_Dollar, "4"},
        {Qt::Key_Percent, "5"},    {Qt::Key_Ampersand, "6"}, {Qt::Key_Apostrophe, "7"}, {Qt::Key_ParenLeft, "8"},
        {Qt::Key_ParenRight, "9"}, {Qt::Key_Equal, "-"},     {Qt::Key_AsciiTilde, "^"}, {Qt::Key_Bar, "\\"},
        {Qt::Key_QuoteLeft, "@"},  {Qt::Key_BraceLeft, "["}, {Qt::Key_Plus, ";"},       {Qt::Key_Asterisk, ":"},
        {Qt::Key_BraceRight, "]"}, {Qt::Key_Less, ","},      {Qt::Key_Greater, "."},    {Qt::Key_Question, "/"},
        {Qt::Key_Underscore, "_"},
    };
    for (const auto &row : rows)
        QTest::addRow("%s", QKeySequence(row.key).toString().toLatin1().constData())
            << row.key << QString::fromLatin1(row.caption);
}

void TestKeyboardPanel::shiftedSymbolsWithoutScanCode()
{
    QFETCH(int, qtKey);
    QFETCH(QString, caption);
    const int cap = capForQtKey(qtKey, false);
    // 0 means that no cap was found. The check has to come before the lookup, where 0 - 1 would
    // turn into a huge index. For the quote mark the cap is 5, so entry 4 is read and must be
    // captioned "2".
    QVERIFY(cap != 0);
    QCOMPARE(keyCaps().at(size_t(cap - 1)).captionText(), caption);
}
