#include "courses/CourseWindow.h"
#include "support/KeySteps.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace quorave;
using namespace quorave::testing;

// The course window worked from the keyboard alone: where the focus goes,
// which course is current and how often the window confirmed, after each
// key.
class TestCourseKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
    void reopensOnConfirm();
    void focusIsVisible_data();
    void focusIsVisible();
};

namespace {

QString courseLetter(std::optional<Course> course)
{
    // The window may show no known course, so the optional is tested before it is used as an
    // index.
    if (!course)
        return QStringLiteral("none");
    // Relies on Course counting from 0 in the order S, A, B, C: Course::B is 2 and gives "b".
    return QString(QLatin1Char("sabc"[int(*course)]));
}

// "Command2(down) a 0": the focus (and whether that button is held down),
// the current course and the number of confirms.
QString state(const CourseWindow &w, const QSignalSpy &confirms)
{
    QString focus = focusName(&w);
    // The cast gives null when nothing or something other than a push button has the focus, and
    // the mark is then left out.
    if (const auto *button = qobject_cast<const QPushButton *>(w.focusWidget()); button && button->isDown())
        focus += QStringLiteral("(down)");
    return focus + u' ' + courseLetter(w.currentCourse()) + u' ' + QString::number(confirms.count());
}

} // namespace

// Each step: the key, then the state after it.
void TestCourseKeys::keys_data()
{
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("Enter at once plays course c") << QStringList{"Return Command5 c 1"};
    QTest::newRow("Space at once plays course c") << QStringList{"Space Command5 c 1"};
    QTest::newRow("keypad Enter at once plays course c") << QStringList{"Enter Command5 c 1"};
    QTest::newRow("Tab goes round") << QStringList{"Tab Command1 c 0", "Tab Command2 c 0", "Tab Command3 c 0",
                                                   "Tab Command4 c 0", "Tab Command5 c 0", "Tab Command1 c 0"};
    QTest::newRow("Shift+Tab goes round the other way")
        << QStringList{"Backtab Command4 c 0", "Backtab Command3 c 0", "Backtab Command2 c 0", "Backtab Command1 c 0",
                       "Backtab Command5 c 0"};
    QTest::newRow("arrows go where they point and stop at the edges") << QStringList{
        "Left Command4 c 0", "Up Command3 c 0",    "Up Command2 c 0",    "Up Command1 c 0",   "Up Command1 c 0",
        "Left Command1 c 0", "Right Command5 c 0", "Right Command5 c 0", "Up Command5 c 0",   "Down Command5 c 0",
        "Left Command4 c 0", "Down Command4 c 0",  "Up Command3 c 0",    "Right Command5 c 0"};
    QTest::newRow("choosing a course does not confirm it")
        << QStringList{"Tab Command1 c 0",  "Space Command1 s 0", "Down Command2 s 0",  "Return Command2 a 0",
                       "Down Command3 a 0", "Enter Command3 b 0", "Right Command5 b 0", "Space Command5 b 1"};
    QTest::newRow("choosing the current course changes nothing")
        << QStringList{"Backtab Command4 c 0", "Return Command4 c 0", "Space Command4 c 0"};
    QTest::newRow("a held Enter acts once, when it comes up")
        << QStringList{"Tab Command1 c 0",           "+Return Command1(down) c 0", "*Return Command1(down) c 0",
                       "*Return Command1(down) c 0", "-Return Command1 s 0",       "Tab Command2 s 0",
                       "Tab Command3 s 0",           "Tab Command4 s 0",           "Tab Command5 s 0",
                       "+Return Command5(down) s 0", "*Return Command5(down) s 0", "-Return Command5 s 1"};
    QTest::newRow("a held Space acts when it comes up")
        << QStringList{"+Space Command5(down) c 0", "-Space Command5 c 1"};
    QTest::newRow("moving away from a held key lets it go")
        << QStringList{"+Return Command5(down) c 0", "Left Command4 c 0", "-Return Command4 c 0", "Tab Command5 c 0"};
}

void TestCourseKeys::keys()
{
    QFETCH(QStringList, steps);

    CourseWindow w;
    QSignalSpy confirms(&w, &CourseWindow::confirmed);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Checks the starting point, so that a wrong first focus is not blamed on the first key.
    QCOMPARE(state(w, confirms), QStringLiteral("Command5 c 0"));
    for (const QString &step : steps) {
        const QString key = step.section(u' ', 0, 0);
        sendKeyStep(&w, key);
        // The key is put back in front so that both sides have the form of a step, and a failure
        // shows which key led to the wrong state.
        QCOMPARE(key + u' ' + state(w, confirms), step);
    }
}

// Each opening puts the focus on 決　　定 again, so Enter goes back to the game.
void TestCourseKeys::reopensOnConfirm()
{
    CourseWindow w;
    QSignalSpy confirms(&w, &CourseWindow::confirmed);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Two Tabs take the focus off Command5; without them the check after reopening would pass even
    // if nothing had reset it.
    sendKeyStep(&w, QStringLiteral("Tab"));
    sendKeyStep(&w, QStringLiteral("Tab"));
    QCOMPARE(focusName(&w), QStringLiteral("Command2"));
    w.hide();
    // The focus must come back even though the window was disabled and enabled while hidden.
    w.setEnabled(false);
    w.setEnabled(true);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(focusName(&w), QStringLiteral("Command5"));
    sendKeyStep(&w, QStringLiteral("Return"));
    // The confirm proves that Return really reached Command5, beyond what the focus name says.
    QCOMPARE(confirms.count(), 1);
}

void TestCourseKeys::focusIsVisible_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("toFocus");
    QTest::addColumn<QStringList>("away");

    // toFocus is empty because Command5 has the focus from the start.
    QTest::newRow("決　　定 on opening") << "Command5" << QStringList{} << QStringList{"Tab"};
    QTest::newRow("a course button by Tab") << "Command1" << QStringList{"Tab"} << QStringList{"Tab"};
    QTest::newRow("a course button by an arrow") << "Command4" << QStringList{"Left"} << QStringList{"Right"};
}

// The focused button looks different from the same button without the
// focus.
void TestCourseKeys::focusIsVisible()
{
    QFETCH(QString, name);
    QFETCH(QStringList, toFocus);
    QFETCH(QStringList, away);

    CourseWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QPushButton *b = w.findChild<QPushButton *>(name);
    // Taken before any key, so this shows the button without the focus, except in the opening row.
    const QImage before = b->grab().toImage();
    for (const QString &key : toFocus)
        sendKeyStep(&w, key);
    QVERIFY(b->hasFocus());
    const QImage focused = b->grab().toImage();
    for (const QString &key : away)
        sendKeyStep(&w, key);
    QVERIFY(!b->hasFocus());
    const QImage unfocused = b->grab().toImage();
    QVERIFY(focused != unfocused);
    // In the opening row the first picture already shows the focus and cannot match. In the others
    // the button must look as it did before, so the focus leaves no trace.
    if (!toFocus.isEmpty())
        QCOMPARE(before, unfocused);
}

QTEST_MAIN(TestCourseKeys)
#include "tst_course_keys.moc"
