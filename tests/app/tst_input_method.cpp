#include "app/InputMethods.h"
#include "support/GameWindowFixture.h"
#include "support/SessionKeyboard.h"
#include "support/StderrCapture.h"

#include <QRegularExpression>

using namespace quorave;
using namespace quorave::testing;

// The game under a Japanese input method that is on, in hiragana, for the
// whole session (tests/support/with-input-method.sh, after the control
// tst_input_method_control has seen it compose): romaji typed into the
// answer box stays romaji, every key reaches the game, and Enter is judged
// on the first press. The program keeps input methods out as the game's
// main does, before the application object is made.
class TestInputMethod : public QObject
{
    Q_OBJECT
public:
    static void initMain()
    {
        keepInputMethodsOut();
        // The client's side of the Wayland protocol, from the connection on.
        qputenv("WAYLAND_DEBUG", "client");
        protocolLog = new StderrCapture;
    }

private Q_SLOTS:
    void answerBoxKeepsRomaji();
    void noTextInputAsked();

private:
    static inline StderrCapture *protocolLog = nullptr;
};

namespace {

// The Qt keys of the presses the game is handed.
class PressTrace final : public KeyListener
{
public:
    void keyPressed(const QKeyEvent &event) override
    {
        if (!event.text().isEmpty())
            typed += event.text();
    }
    void keyReleased(const QKeyEvent &) override {}

    QString typed;
};

} // namespace

void TestInputMethod::answerBoxKeepsRomaji()
{
    QVERIFY2(SessionKeyboard::available(), "no tool to type with in this session");
    PressTrace trace;
    GameWindowFixture f;
    f.form().addKeyListener(&trace);
    f.forceSlot(2);
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    QTRY_VERIFY(f.form().isActiveWindow());
    QTRY_COMPARE(f.counters().waitingForStart, flagTrue);
    // The input method needs a moment to take a newly focused window.
    QTest::qWait(500);

    QVERIFY(SessionKeyboard::key(QStringLiteral("space")));
    QTRY_COMPARE(f.counters().waitingForStart, flagFalse);
    QVERIFY(f.game().stopwatchTimer()->isActive());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.answer()));
    const QString target = f.caption("Label78");
    QVERIFY(!target.isEmpty());

    trace.typed.clear();
    QVERIFY(SessionKeyboard::type(QStringLiteral("nihon")));
    QTRY_COMPARE(f.answer()->text(), QStringLiteral("nihon"));
    // Nothing composed comes later either.
    QTest::qWait(300);
    QCOMPARE(f.answer()->text(), QStringLiteral("nihon"));
    QCOMPARE(trace.typed, QStringLiteral("nihon"));

    // The first Enter is the game's: a wrong answer, red, kept in the box.
    QVERIFY(SessionKeyboard::key(QStringLiteral("Return")));
    QTRY_COMPARE(f.game().answerMark(), GameController::AnswerMark::Wrong);
    QCOMPARE(f.answer()->text(), QStringLiteral("nihon"));
    QCOMPARE(int(f.counters().solvedCount), 0);

    for (int i = 0; i < 5; ++i)
        QVERIFY(SessionKeyboard::key(QStringLiteral("BackSpace")));
    QTRY_COMPARE(f.answer()->text(), QString());
    QVERIFY(SessionKeyboard::type(target));
    QTRY_COMPARE(f.answer()->text(), target);
    QVERIFY(SessionKeyboard::key(QStringLiteral("Return")));
    QTRY_COMPARE(int(f.counters().solvedCount), 1);
    QCOMPARE(f.game().answerMark(), GameController::AnswerMark::Correct);
    QCOMPARE(f.answer()->text(), QString());
}

// Under Wayland the game binds no text-input protocol and sends no text-input
// request, from the connection on: "-> wl_registry@2.bind(..., "zwp_text_input_manager_v3", ...)",
// "-> zwp_text_input_v3@25.enable()" (libwayland 1.23 writes "#25").
void TestInputMethod::noTextInputAsked()
{
    if (!SessionKeyboard::isWayland())
        QSKIP("the text-input protocols are Wayland's");
    const QString log = QString::fromUtf8(protocolLog->take());
    QVERIFY2(log.contains(QLatin1String("wl_registry")), "no protocol log was captured");
    static const QRegularExpression textInput(QStringLiteral(R"(-> [^\n]*(text_input)[^\n]*)"));
    const auto found = textInput.match(log);
    QVERIFY2(!found.hasMatch(), qPrintable(found.captured(0)));
}

QTEST_MAIN(TestInputMethod)
#include "tst_input_method.moc"
