#include "app/SettingsNavigation.h"
#include "settings/SettingsWindow.h"
#include "support/GameWindowFixture.h"

#include <QLineEdit>
#include <QTest>

// windows.h first: imm.h takes its types from it.
#include <windows.h>

#include <imm.h>

using namespace quorave;
using namespace quorave::testing;

// A Japanese player leaves the IME on. On Windows it composes into a window
// only through the input context associated with that window, so the main
// window has none while the answer box has the focus, and keys typed there
// arrive as plain keys. Runs on Qt's windows platform.
class TestInputContextWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void plainLineEditHasAContext();
    void noContextInTheAnswerBox_data();
    void noContextInTheAnswerBox();
    void forcedContextTakenAway_data();
    void forcedContextTakenAway();
};

namespace {

// Wine takes up to 2 s to hide a window where no window manager runs, and
// the runs share the machine: generous waits, which end once true.
constexpr int patience = 10000;

HWND nativeWindow(QWidget &window)
{
    return reinterpret_cast<HWND>(window.winId());
}

// The input context an IME would compose through in `window`, as Windows
// hands it to the IME: null when there is none.
bool hasInputContext(QWidget &window)
{
    const HWND hwnd = nativeWindow(window);
    const HIMC context = ImmGetContext(hwnd);
    if (context)
        ImmReleaseContext(hwnd, context);
    return context != nullptr;
}

// Letters as a keyboard types them: into the system's input queue, to the
// foreground window's focus, through the IME's chance to take each key.
bool sendKeys(const QString &letters)
{
    QList<INPUT> inputs;
    for (const QChar letter : letters) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = WORD(letter.toUpper().unicode());
        input.ki.wScan = WORD(MapVirtualKeyW(input.ki.wVk, MAPVK_VK_TO_VSC));
        inputs << input;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs << input;
    }
    return SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT)) == UINT(inputs.size());
}

// The same letters as key messages posted to `window`, as Qt's Windows
// platform takes them from its message loop.
bool postKeys(QWidget &window, const QString &letters)
{
    const HWND hwnd = nativeWindow(window);
    bool posted = true;
    for (const QChar letter : letters) {
        const UINT key = letter.toUpper().unicode();
        const LPARAM scan = LPARAM(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
        posted = PostMessageW(hwnd, WM_KEYDOWN, key, scan | 1) && posted;
        posted = PostMessageW(hwnd, WM_KEYUP, key, scan | 1 | (LPARAM(1) << 30) | (LPARAM(1) << 31)) && posted;
    }
    return posted;
}

// An input context of the test's own, destroyed with it.
struct OwnContext {
    OwnContext() = default;
    OwnContext(const OwnContext &) = delete;
    OwnContext &operator=(const OwnContext &) = delete;
    ~OwnContext()
    {
        if (context)
            ImmDestroyContext(context);
    }
    HIMC context = ImmCreateContext();
};

// The ways the focus leaves the answer box and comes back in a game.
class Away
{
public:
    Away(GameWindowFixture &f, const QString &how)
        : m_f(f)
        , m_how(how)
        , m_settings(f.form(), f.spellings)
    {
        m_other.setWindowTitle(QStringLiteral("other"));
        m_other.move(f.form().geometry().topRight() + QPoint(40, 0));
        m_otherEdit = new QLineEdit(&m_other);
    }

    bool leave()
    {
        if (m_how == u"another window") {
            m_other.show();
            m_other.activateWindow();
            return QTest::qWaitForWindowActive(&m_other, patience) && !m_f.form().isActiveWindow()
                && QTest::qWaitFor([this] { return m_otherEdit->hasFocus(); }, patience);
        }
        if (m_how == u"input settings") {
            m_settings.open();
            return QTest::qWaitForWindowActive(m_settings.settingsWindow(), patience) && !m_f.answer()->hasFocus();
        }
        if (m_how == u"focus cleared") {
            m_f.answer()->clearFocus();
            return !m_f.answer()->hasFocus();
        }
        return true;
    }

    bool comeBack()
    {
        if (m_how == u"another window")
            m_f.form().activateWindow();
        else if (m_how == u"input settings")
            m_settings.close();
        else if (m_how == u"focus cleared")
            m_f.answer()->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitForWindowActive(&m_f.form(), patience) && m_f.answer()->hasFocus();
    }

private:
    GameWindowFixture &m_f;
    QString m_how;
    SettingsNavigation m_settings;
    QWidget m_other;
    QLineEdit *m_otherEdit;
};

// A game under way, the answer box focused in the active main window.
bool startGame(GameWindowFixture &f)
{
    f.forceSlot(3);
    if (!QTest::qWaitForWindowActive(&f.form(), patience))
        return false;
    f.startGame();
    return QTest::qWaitFor([&f] { return f.answer()->hasFocus(); }, patience);
}

} // namespace

// The check can see a context: a plain line edit has one for the IME.
void TestInputContextWindows::plainLineEditHasAContext()
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, patience));
    edit->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), patience);
    QVERIFY(hasInputContext(window));
}

void TestInputContextWindows::noContextInTheAnswerBox_data()
{
    QTest::addColumn<QString>("away");
    QTest::newRow("game start") << QString();
    QTest::newRow("another window and back") << QStringLiteral("another window");
    QTest::newRow("input settings and back") << QStringLiteral("input settings");
}

void TestInputContextWindows::noContextInTheAnswerBox()
{
    QFETCH(QString, away);
    GameWindowFixture f;
    QVERIFY(startGame(f));
    QVERIFY(!hasInputContext(f.form()));

    Away round(f, away);
    QVERIFY(round.leave());
    QVERIFY(round.comeBack());
    QVERIFY(!hasInputContext(f.form()));
}

void TestInputContextWindows::forcedContextTakenAway_data()
{
    // Keys typed through the system's input queue, or posted to the window
    // (past the queue and the IME).
    QTest::addColumn<QString>("away");
    QTest::addColumn<bool>("posted");
    QTest::newRow("another window and back") << QStringLiteral("another window") << false;
    QTest::newRow("input settings and back") << QStringLiteral("input settings") << false;
    QTest::newRow("focus cleared and set") << QStringLiteral("focus cleared") << false;
    QTest::newRow("focus cleared and set, keys posted") << QStringLiteral("focus cleared") << true;
}

// An input context associated with the main window anyway while the box
// had no focus, and opened: the focus coming back to the box, as the game
// brings it back, takes it away again, and plain keys still type.
void TestInputContextWindows::forcedContextTakenAway()
{
    QFETCH(QString, away);
    QFETCH(bool, posted);
    GameWindowFixture f;
    QVERIFY(startGame(f));

    Away round(f, away);
    QVERIFY(round.leave());
    OwnContext forced;
    QVERIFY(forced.context);
    ImmAssociateContext(nativeWindow(f.form()), forced.context);
    QVERIFY(ImmSetOpenStatus(forced.context, TRUE));
    QVERIFY(hasInputContext(f.form()));

    QVERIFY(round.comeBack());
    QVERIFY(!hasInputContext(f.form()));

    const QString typed = QStringLiteral("nihon");
    QVERIFY(posted ? postKeys(f.form(), typed) : sendKeys(typed));
    QTRY_COMPARE_WITH_TIMEOUT(f.answer()->text(), typed, patience);
}

QTEST_MAIN(TestInputContextWindows)
#include "tst_input_context_windows.moc"
