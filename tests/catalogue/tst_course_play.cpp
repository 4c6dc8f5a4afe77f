/*
 * Plays the main window through GameWindowFixture with the random slots fixed in advance, then
 * reads the labels and the counters. A test sets the course and queues its slots with forceSlot()
 * before the action that draws: startGame() for the first sentence, a correct answer and Return
 * for the next. The display goes to Label76 and the target to Label78, and the credit is counted
 * at the draw, before anything is typed.
 */
#include "support/GameWindowFixture.h"

using namespace quorave;
using namespace quorave::testing;

Q_DECLARE_METATYPE(quorave::Course)

// The main window drawing from the current course: its sentence, target,
// display size and credit.
class TestCoursePlay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void drawsFromCurrentCourse_data();
    void drawsFromCurrentCourse();
    void courseChangedBetweenDraws();
    void emptySlotNeverShown();
    void ampersandIsTyped();
};

void TestCoursePlay::drawsFromCurrentCourse_data()
{
    // slotCount is handed to forceSlot() along with the slot: 18 for course s, 42 for the other
    // three.
    QTest::addColumn<Course>("course");
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("target");

    QTest::newRow("s") << Course::S << 18 << 16 << 12 << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ...JAPAN!!")
                       << QStringLiteral("abcdefghijklmnopqrstuvwxyz...japan!!");
    QTest::newRow("a") << Course::A << 42 << 26 << 12 << QStringLiteral("％　ウ○ト○マンだそうです。")
                       << QStringLiteral("% umarutomarumandasoudesu.");
    QTest::newRow("b") << Course::B << 42 << 2 << 20 << QStringLiteral("システムキッチン")
                       << QStringLiteral("sisutemukittin");
    QTest::newRow("c") << Course::C << 42 << 0 << 20 << QStringLiteral("物の怪") << QStringLiteral("mononoke");
}

void TestCoursePlay::drawsFromCurrentCourse()
{
    QFETCH(Course, course);
    QFETCH(int, slotCount);
    QFETCH(int, slot);
    QFETCH(int, pointSize);
    QFETCH(QString, display);
    QFETCH(QString, target);

    GameWindowFixture f;
    f.course.setCourse(course);
    // Must come before startGame(), which already makes the first draw.
    f.forceSlot(slot, slotCount);
    f.startGame();
    QCOMPARE(f.caption("Label76"), display);
    QCOMPARE(f.label("Label76")->font().pointSize(), pointSize);
    QCOMPARE(f.caption("Label78"), target);
    QCOMPARE(int(f.counters().drawSlot), slot);
    // Nothing has been typed yet, so the credit comes from the draw itself and equals the target's
    // length.
    QCOMPARE(int(f.counters().creditedChars), int(target.size()));
}

// A course chosen between two draws applies from the next one, size included.
void TestCoursePlay::courseChangedBetweenDraws()
{
    GameWindowFixture f;
    f.course.setCourse(Course::S);
    f.forceSlot(16, 18);
    f.startGame();
    QCOMPARE(f.label("Label76")->font().pointSize(), 12);

    // The sentence of course s is still on screen here. Its answer must still be accepted, or the
    // Return below would bring no new draw.
    f.course.setCourse(Course::B);
    f.forceSlot(33);
    f.typeTarget();
    f.click(Qt::Key_Return);
    QCOMPARE(f.caption("Label76"), QStringLiteral("涙もろいガキ大将"));
    QCOMPARE(f.label("Label76")->font().pointSize(), 20);
    QCOMPARE(f.caption("Label78"), QStringLiteral("namidamoroigakidaishou"));
    // Slot 16 of course s gave 36 and slot 33 of course b gives 22: the credit adds up across
    // courses.
    QCOMPARE(int(f.counters().creditedChars), 36 + 22);
}

// Course a's slot 18 has no sentence: a draw landing on it shows the next
// value's sentence and credits that one only.
void TestCoursePlay::emptySlotNeverShown()
{
    GameWindowFixture f;
    f.course.setCourse(Course::A);
    // The two forced values are used up in order within one draw: 18 misses and 22 is shown.
    f.forceSlot(18);
    f.forceSlot(22);
    f.startGame();
    QCOMPARE(f.caption("Label76"), QStringLiteral("(V)・\\・(V)バルタンだそうです。"));
    QCOMPARE(f.caption("Label78"), QStringLiteral("(V)/\\/(V)barutandasoudesu."));
    QCOMPARE(int(f.counters().drawSlot), 22);
    QCOMPARE(int(f.counters().creditedChars), 26);
    // Drawing again after a miss does not reseed, so the count follows the draws and not the
    // values used.
    QCOMPARE(f.random.reseeds, 1);

    // Three misses in a row: the fourth value picks among the 41 sentences.
    for (int miss = 0; miss < 3; ++miss)
        f.forceSlot(18);
    // Now the value counts filled slots only. Slots 0 to 17 keep their numbers and the empty 18 is
    // skipped, so index 18 means slot 19.
    f.forceSlot(18, 41);
    f.typeTarget();
    f.click(Qt::Key_Return);
    QCOMPARE(int(f.counters().solvedCount), 1);
    QCOMPARE(f.caption("Label76"), QStringLiteral("何故、冬なのに腕まくり？"));
    QCOMPARE(f.caption("Label78"), QStringLiteral("naniyue,fuyunanoniudemakuri?"));
    QCOMPARE(int(f.counters().drawSlot), 19);
    QCOMPARE(int(f.counters().creditedChars), 26 + 28);
    QCOMPARE(f.random.reseeds, 2);
}

// "Windows & Macintosh" shows its ampersand as a character and must be typed
// with it, its capitals and its spaces.
void TestCoursePlay::ampersandIsTyped()
{
    GameWindowFixture f;
    f.course.setCourse(Course::B);
    f.forceSlot(41);
    f.startGame();
    for (const char *name : {"Label76", "Label78"}) {
        QCOMPARE(f.caption(name), QStringLiteral("Windows & Macintosh"));
        // Plain text keeps Qt from reading the caption as markup.
        QCOMPARE(f.label(name)->textFormat(), Qt::PlainText);
        // A QLabel with a buddy takes "&" as a shortcut mark and would not show it as a character.
        QVERIFY(!f.label(name)->buddy());
    }

    f.answer()->setText(QStringLiteral("Windows Macintosh"));
    f.click(Qt::Key_Return);
    QCOMPARE(int(f.counters().solvedCount), 0);
    QCOMPARE(f.answerColor(), QColor(Qt::red));

    // Differs from the target in its capitals alone and must still be refused.
    f.answer()->setText(QStringLiteral("windows & macintosh"));
    f.click(Qt::Key_Return);
    QCOMPARE(int(f.counters().solvedCount), 0);

    f.typeTarget();
    f.click(Qt::Key_Return);
    QCOMPARE(int(f.counters().solvedCount), 1);
}

QTEST_MAIN(TestCoursePlay)
#include "tst_course_play.moc"
