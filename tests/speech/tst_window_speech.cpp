#include "courses/CourseWindow.h"
#include "settings/SettingsWindow.h"
#include "speech/ChoiceSpeech.h"
#include "speech/GameSpeech.h"
#include "speech/ScreenReaderNotice.h"
#include "speech/WindowSpeech.h"
#include "support/GameWindowFixture.h"
#include "support/KeySteps.h"
#include "support/ScreenReaderProbe.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace quorave;
using namespace quorave::testing;

// The windows in words, as a web page's live region says them where no
// bridge lets the screen reader read the windows itself: what each window
// says as it gets the keyboard, what the focus says as it moves within it,
// one announcement at most for each key, and F4 saying the window again,
// kept from the game.
class TestWindowSpeech : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void courseWindow_data();
    void courseWindow();
    void settingsWindow_data();
    void settingsWindow();
    void mainWindow_data();
    void mainWindow();
    void mainWindowSaysItselfOnlyAsItGetsTheKeyboard();
    void repeatKeyIsKeptFromTheGame();
    void oneAnnouncementForAllAnEventDid();
    void hiddenWindowSaysNothing();
    void madeWhereNoBridgeReadsTheWindows();
};

namespace {

// What a window's speech says of it as it gets the keyboard.
template<typename Speech>
std::function<QString()> summaryOf(const Speech *speech)
{
    return [speech] { return speech->windowSummary(); };
}

// What one window says: the game's own where it makes one (no bridge reads
// the windows), or on a desktop one made for the test as the page makes it.
WindowSpeech &speechOf(QObject &owner, QWidget &window, std::function<QString()> summary,
                       WindowSpeech::FocusMoves moves)
{
    if (auto *own = owner.findChild<WindowSpeech *>(QString(), Qt::FindDirectChildrenOnly))
        return *own;
    return *new WindowSpeech(window, std::move(summary), moves, &owner);
}

struct Heard {
    explicit Heard(WindowSpeech &speech)
    {
        QObject::connect(&speech, &WindowSpeech::said, &speech, [this](const QString &words) { all << words; });
    }
    QStringList all;
};

// A key step as the window system hands it to the window (see KeySteps),
// or F4, then whatever the key left to do once it has been handled.
void step(QWidget &window, const QString &key)
{
    if (key == u"F4")
        QTest::keyClick(window.windowHandle(), Qt::Key_F4);
    else
        sendKeyStep(&window, key);
    QCoreApplication::processEvents();
}

// What the keys said, in order. A key says one thing at most: one that said
// more is there as "<Tab said ...>", which no expected words match.
QStringList saidByEach(QWidget &window, Heard &heard, const QStringList &keys)
{
    QStringList said;
    for (const QString &key : keys) {
        heard.all.clear();
        step(window, key);
        if (heard.all.size() > 1)
            said << QStringLiteral("<%1 said %2>").arg(key, heard.all.join(u" | "));
        else
            said += heard.all;
    }
    return said;
}

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
}

// Counts the F4 presses and releases that reach what it filters.
class F4Counter final : public QObject
{
    Q_OBJECT
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease)
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F4)
            ++seen;
        return false;
    }
    int seen = 0;
};

} // namespace

void TestWindowSpeech::courseWindow_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("said");

    const QString opened = QStringLiteral("レベル設定。ランクC 選択。決　　定 ボタン");
    QTest::newRow("opened") << QStringList{} << QStringList{opened};
    QTest::newRow("Shift+Tab into the courses")
        << QStringList{"Backtab"} << QStringList{opened, "ランク。ランクC 選択"};
    QTest::newRow("Up to another course")
        << QStringList{"Backtab", "Up"} << QStringList{opened, "ランク。ランクC 選択", "ランクB 未選択"};
    QTest::newRow("Space chooses where the focus is")
        << QStringList{"Backtab", "Up", "Space"} << QStringList{opened, "ランク。ランクC 選択", "ランクB 未選択"};
    QTest::newRow("Tab out of the courses")
        << QStringList{"Backtab", "Tab"} << QStringList{opened, "ランク。ランクC 選択", "決　　定 ボタン"};
    QTest::newRow("F4 on 決　　定") << QStringList{"F4"} << QStringList{opened, opened};
    QTest::newRow("F4 on another course") << QStringList{"Backtab", "Up", "F4"}
                                          << QStringList{opened, "ランク。ランクC 選択", "ランクB 未選択",
                                                         "レベル設定。ランクC 選択。ランク。ランクB 未選択"};
    QTest::newRow("F4 on the chosen course")
        << QStringList{"Backtab", "F4"}
        << QStringList{opened, "ランク。ランクC 選択", "レベル設定。ランク。ランクC 選択"};
    QTest::newRow("F4 after a choice") << QStringList{"Backtab", "Up", "Space", "F4"}
                                       << QStringList{opened, "ランク。ランクC 選択", "ランクB 未選択",
                                                      "レベル設定。ランク。ランクB 選択"};
}

void TestWindowSpeech::courseWindow()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, said);

    CourseWindow window;
    auto *speech = new CourseSpeech(window);
    WindowSpeech &words = speechOf(*speech, window, summaryOf(speech), WindowSpeech::FocusMoves::Said);
    Heard heard(words);
    showActive(window);
    const QStringList opening = heard.all;
    QCOMPARE(opening.size(), 1);
    QCOMPARE(opening + saidByEach(window, heard, keys), said);
}

void TestWindowSpeech::settingsWindow_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("said");

    const QString opened = QStringLiteral("入力設定。しゃ。sha 選択");
    QTest::newRow("opened") << QStringList{} << QStringList{opened};
    QTest::newRow("Left within the row") << QStringList{"Left"} << QStringList{opened, "sya 未選択"};
    QTest::newRow("Down to the next row") << QStringList{"Down"} << QStringList{opened, "し。shi 未選択"};
    QTest::newRow("Space chooses where the focus is")
        << QStringList{"Down", "Space"} << QStringList{opened, "し。shi 未選択"};
    QTest::newRow("round to 閉じる and back") << QStringList{"Backtab", "Backtab", "Tab"}
                                              << QStringList{opened, "sya 未選択", "閉じる ボタン", "しゃ。sya 未選択"};
    QTest::newRow("F4") << QStringList{"Down", "F4"}
                        << QStringList{opened, "し。shi 未選択", "入力設定。し。shi 未選択"};
    QTest::newRow("F4 after a choice") << QStringList{"Down", "Space", "F4"}
                                       << QStringList{opened, "し。shi 未選択", "入力設定。し。shi 選択"};
}

void TestWindowSpeech::settingsWindow()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, said);

    SpellingStore store;
    SettingsWindow window(store);
    auto *speech = new SettingsSpeech(window);
    Heard heard(speechOf(*speech, window, {}, WindowSpeech::FocusMoves::Said));
    window.setEnabled(true);
    showActive(window);
    QCOMPARE(heard.all.size(), 1);
    const QStringList opening = heard.all;
    QCOMPARE(opening + saidByEach(window, heard, keys), said);
}

void TestWindowSpeech::mainWindow_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("said");

    // clang-format off
    QTest::newRow("before the first game") << "waiting" << "QUORAVE。ｽﾍﾟｰｽｷｰでｽﾀｰﾄ";
    QTest::newRow("a game, nothing typed") << "started" << "QUORAVE。問題1。UFJ銀行。UFJginkou。入力なし";
    QTest::newRow("a game, half typed") << "typing" << "QUORAVE。問題1。UFJ銀行。UFJginkou。入力 UFJgin";
    QTest::newRow("after a wrong answer") << "wrong" << "QUORAVE。問題1。UFJ銀行。UFJginkou。入力 UFJginko";
    QTest::newRow("the next sentence") << "right" << "QUORAVE。問題2。%1。%2。入力なし";
    QTest::newRow("after the game") << "over"
                                    << "QUORAVE。ゲーム終了。Final check 00分00秒00。%3。ｽﾍﾟｰｽｷｰでもう一度";
    // clang-format on
}

void TestWindowSpeech::mainWindow()
{
    QFETCH(QString, state);
    QFETCH(QString, said);

    // The game's announcements are made where a screen reader listens.
    ScreenReaderProbe probe;
    GameWindowFixture f;
    for (int slot : {3, 5, 7, 9, 11, 13, 15})
        f.forceSlot(slot);
    auto *speech = new GameSpeech(f.form(), f.game());
    WindowSpeech &words = speechOf(*speech, f.form(), summaryOf(speech), WindowSpeech::FocusMoves::Unsaid);
    if (state != u"waiting")
        f.startGame();
    if (state == u"typing")
        f.answer()->setText(QStringLiteral("UFJgin"));
    if (state == u"wrong") {
        f.answer()->setText(QStringLiteral("UFJginko"));
        f.click(Qt::Key_Return);
    }
    if (state == u"right") {
        f.typeTarget();
        f.click(Qt::Key_Return);
        said = said.arg(f.caption("Label76"), f.caption("Label78"));
    }
    if (state == u"over") {
        for (int i = 0; i < 6; ++i) {
            f.typeTarget();
            f.click(Qt::Key_Return);
        }
        QCOMPARE(f.counters().waitingForStart, flagTrue);
        said = said.arg(f.score());
    }
    QCoreApplication::processEvents();
    QCOMPARE(words.windowWords(), said);
}

// The focus coming into the answer box as a game starts comes with the
// game's own announcement: the window says nothing then. Coming back to the
// window, it says itself.
void TestWindowSpeech::mainWindowSaysItselfOnlyAsItGetsTheKeyboard()
{
    ScreenReaderProbe probe;
    GameWindowFixture f;
    f.forceSlot(3);
    auto *speech = new GameSpeech(f.form(), f.game());
    Heard heard(speechOf(*speech, f.form(), summaryOf(speech), WindowSpeech::FocusMoves::Unsaid));
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    QCoreApplication::processEvents();
    heard.all.clear();
    f.startGame();
    QCoreApplication::processEvents();
    QCOMPARE(focusName(&f.form()), QStringLiteral("Text1"));
    QCOMPARE(heard.all, QStringList{});

    QWidget other;
    showActive(other);
    QCOMPARE(heard.all, QStringList{});
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    QCoreApplication::processEvents();
    QCOMPARE(heard.all, QStringList{QStringLiteral("QUORAVE。問題1。UFJ銀行。UFJginkou。入力なし")});
}

// F4 is the window's: no listener of the game, nor the answer box, sees it
// go down or come up, and a held F4 says the window once.
void TestWindowSpeech::repeatKeyIsKeptFromTheGame()
{
    ScreenReaderProbe probe;
    GameWindowFixture f;
    f.forceSlot(3);
    auto *speech = new GameSpeech(f.form(), f.game());
    Heard heard(speechOf(*speech, f.form(), summaryOf(speech), WindowSpeech::FocusMoves::Unsaid));
    f.startGame();
    QCoreApplication::processEvents();

    F4Counter window;
    F4Counter box;
    f.form().windowHandle()->installEventFilter(&window);
    f.answer()->installEventFilter(&box);

    heard.all.clear();
    f.sendKey(QEvent::KeyPress, Qt::Key_F4, 0);
    // The repeats of a held key come some 25 a second, each on its own.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        f.sendKey(QEvent::KeyPress, Qt::Key_F4, 0, true);
    }
    f.sendKey(QEvent::KeyRelease, Qt::Key_F4, 0);
    QCoreApplication::processEvents();
    QCOMPARE(window.seen, 0);
    QCOMPARE(box.seen, 0);
    QCOMPARE(heard.all, QStringList{QStringLiteral("QUORAVE。問題1。UFJ銀行。UFJginkou。入力なし")});
    QCOMPARE(f.beeper.take(), 0);

    // With Shift it is no key of the window's.
    f.sendKey(QEvent::KeyPress, Qt::Key_F4, 0, false, Qt::ShiftModifier);
    f.sendKey(QEvent::KeyRelease, Qt::Key_F4, 0, false, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QCOMPARE(window.seen, 2);
    QCOMPARE(heard.all.size(), 1);
}

// The focus moved twice and the window activated by one event: one
// announcement, of where it all ended.
void TestWindowSpeech::oneAnnouncementForAllAnEventDid()
{
    CourseWindow window;
    auto *speech = new CourseSpeech(window);
    Heard heard(speechOf(*speech, window, summaryOf(speech), WindowSpeech::FocusMoves::Said));
    showActive(window);
    heard.all.clear();
    window.findChild<QWidget *>(QStringLiteral("Command4"))->setFocus(Qt::TabFocusReason);
    window.findChild<QWidget *>(QStringLiteral("Command3"))->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(heard.all, QStringList{QStringLiteral("ランク。ランクB 未選択")});

    QWidget other;
    showActive(other);
    heard.all.clear();
    window.activateWindow();
    window.findChild<QWidget *>(QStringLiteral("Command5"))->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    QCOMPARE(heard.all, QStringList{QStringLiteral("レベル設定。ランクC 選択。決　　定 ボタン")});
}

// A window hidden before its words go out says nothing.
void TestWindowSpeech::hiddenWindowSaysNothing()
{
    CourseWindow window;
    auto *speech = new CourseSpeech(window);
    Heard heard(speechOf(*speech, window, summaryOf(speech), WindowSpeech::FocusMoves::Said));
    showActive(window);
    heard.all.clear();
    window.findChild<QWidget *>(QStringLiteral("Command4"))->setFocus(Qt::TabFocusReason);
    window.hide();
    QCoreApplication::processEvents();
    QCOMPARE(heard.all, QStringList{});
}

// The game says its windows in words only where the screen reader cannot
// read them: in a web page, not on a desktop.
void TestWindowSpeech::madeWhereNoBridgeReadsTheWindows()
{
    CourseWindow window;
    auto *speech = new CourseSpeech(window);
    auto *own = speech->findChild<WindowSpeech *>();
    QCOMPARE(own != nullptr, !screenReaderReadsWindows());
}

QTEST_MAIN(TestWindowSpeech)
#include "tst_window_speech.moc"
