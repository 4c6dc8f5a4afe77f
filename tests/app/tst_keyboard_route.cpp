#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/SettingsNavigation.h"
#include "courses/CourseWindow.h"
#include "game/KeyCaps.h"
#include "game/KeyboardPanel.h"
#include "settings/SettingsWindow.h"
#include "support/CountingBeeper.h"
#include "support/FakeRandom.h"
#include "support/KeySteps.h"
#include "support/NativeScanCodes.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quorave;
using namespace quorave::testing;

// From the main window to 入力設定 and レベル設定 and back with the keyboard
// alone: F2 and F3, keys that the game has no use for, shown to screen
// readers as the buttons' shortcuts.
class TestKeyboardRoute : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void route_data();
    void route();
    void shortcutsAreTheButtons();
    void functionKeysAreNotTheGames();
};

namespace {

struct App {
    App()
        : navigator(beeper, random, spellings)
    {
        navigator.start();
        QTest::mouseClick(navigator.courseWindow().findChild<QPushButton *>(QStringLiteral("Command5")),
                          Qt::LeftButton);
    }
    MainWindow &main() { return *navigator.mainWindow(); }
    QWindow *mainHandle() { return main().windowHandle(); }

    CountingBeeper beeper;
    FakeRandom random;
    SpellingStore spellings;
    Navigator navigator;
};

} // namespace

void TestKeyboardRoute::route_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("back"); // the key that leaves it
    QTest::addColumn<bool>("during");  // with a game running

    // clang-format off
    QTest::newRow("F2, Escape") << int(Qt::Key_F2) << "Form2" << "Escape" << false;
    QTest::newRow("F3, Enter") << int(Qt::Key_F3) << "Form3" << "Return" << false;
    QTest::newRow("F2 during a game") << int(Qt::Key_F2) << "Form2" << "Escape" << true;
    QTest::newRow("F3 during a game, Space") << int(Qt::Key_F3) << "Form3" << "Space" << true;
    // clang-format on
}

void TestKeyboardRoute::route()
{
    QFETCH(int, key);
    QFETCH(QString, opened);
    QFETCH(QString, back);
    QFETCH(bool, during);

    App app;
    MainWindow &main = app.main();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    if (during) {
        app.random.forceSlot(3, 42);
        main.game().onArmingTick();
        sendKeyStep(&main, QStringLiteral("Space"));
        main.keys().settle();
        // Makes sure the game did start; otherwise the rows for a running game would test the
        // waiting window a second time.
        QCOMPARE(main.game().counters().waitingForStart, flagFalse);
    }

    QTest::keyClick(app.mainHandle(), Qt::Key(key));
    QWidget *window = nullptr;
    // The macro evaluates its expression again until it holds, so the assignment inside picks up
    // the new active window. The null test covers the moment when no window is active.
    QTRY_VERIFY((window = QApplication::activeWindow()) && window->objectName() == opened);
    QVERIFY(!main.isEnabled());
    QVERIFY(window->isEnabled());

    sendKeyStep(window, back);
    QTRY_VERIFY(main.isEnabled());
    // The pointer is still used after the window has closed, so closing must hide the window and
    // not delete it.
    QVERIFY(window->isHidden());
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    if (during) {
        // The game went on and has the keys again.
        QCOMPARE(focusName(&main), QStringLiteral("Text1"));
        QVERIFY(main.game().stopwatchTimer()->isActive());
        // An enabled window is not enough: the typed letters must arrive in the answer box.
        QTest::keyClicks(main.findChild<QLineEdit *>(QStringLiteral("Text1")), QStringLiteral("ab"));
        QCOMPARE(main.findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("ab"));
    }
}

void TestKeyboardRoute::shortcutsAreTheButtons()
{
    App app;
    const struct {
        const char *button;
        const char *key;
    } buttons[] = {{"Command1", "F2"}, {"Command2", "F3"}};
    for (const auto &b : buttons) {
        auto *button = app.main().findChild<QPushButton *>(QString::fromLatin1(b.button));
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(button);
        QAccessibleActionInterface *actions = reader->actionInterface();
        QVERIFY(actions);
        // The whole list is compared, so a second key bound to the button would fail too.
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QString::fromLatin1(b.key)});
    }
}

// F2 and F3 light no cap and change nothing in the game: no key of the
// game is taken.
void TestKeyboardRoute::functionKeysAreNotTheGames()
{
    // 0 means no cap. The lookups by scan code, by Qt key and by a whole key event are asked in
    // turn, since a cap found by one of them would be enough to light it.
    for (quint32 code : scan::functionKeys)
        QCOMPARE(capForScanCode(code), 0);
    for (int key : {Qt::Key_F2, Qt::Key_F3}) {
        QCOMPARE(capForQtKey(key, false), 0);
        // The event carries the scan code that belongs to its key, as a real press would, so
        // neither of the two can point to a cap unnoticed.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_F2 ? scan::f2 : scan::f3, 0, 0);
        QCOMPARE(KeyboardPanel::capOf(press), 0);
    }
}

QTEST_MAIN(TestKeyboardRoute)
#include "tst_keyboard_route.moc"
