#include "support/SessionKeyboard.h"

#include <QLineEdit>
#include <QTest>

using namespace quorave::testing;

// The control of tst_input_method, run first in the same session: a plain
// line edit, in a program that keeps nothing out, composes kana from the
// romaji typed into it. So the input method is on, in hiragana, for the
// windows of this session, and the game's romaji is not just the keys
// passing an input method that was never there.
class TestInputMethodControl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void plainLineEditComposesKana();
};

namespace {

bool hasKana(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x3041 && c.unicode() <= 0x30FF; });
}

} // namespace

void TestInputMethodControl::plainLineEditComposesKana()
{
    QVERIFY2(SessionKeyboard::available(), "no tool to type with in this session");
    QLineEdit edit;
    edit.setObjectName(QStringLiteral("plain"));
    edit.resize(300, 30);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.activateWindow();
    QTRY_VERIFY(edit.hasFocus());

    // The input method takes a newly focused window a moment later, the
    // later the busier the machine: until it has, the romaji stays romaji.
    // Enter commits what it composed.
    for (int attempt = 1; attempt <= 5 && !hasKana(edit.text()); ++attempt) {
        edit.clear();
        QTest::qWait(500 * attempt);
        QVERIFY(SessionKeyboard::type(QStringLiteral("nihon")));
        QTest::qWait(300);
        QVERIFY(SessionKeyboard::key(QStringLiteral("Return")));
        // The loop asks again whether it composed.
        (void)QTest::qWaitFor([&edit] { return hasKana(edit.text()); }, 2000);
    }
    QVERIFY2(hasKana(edit.text()), qPrintable(QStringLiteral("the line edit holds \"%1\"").arg(edit.text())));
}

QTEST_MAIN(TestInputMethodControl)
#include "tst_input_method_control.moc"
