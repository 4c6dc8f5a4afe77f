/*
 * Checks CourseWindow without the rest of the game: its fixed layout, the pictures drawn for each
 * course, and what a click changes. The window keeps a hidden picture box for each course, named
 * s, a, b and c, and choosing a course puts that box's picture into Picture1. currentCourse()
 * tells the course from which picture object Picture1 holds, so several tests compare the picture
 * handles and not their pixels.
 */
#include "courses/CoursePictures.h"
#include "courses/CourseWindow.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace quorave;

Q_DECLARE_METATYPE(quorave::Course)

// The course selection window on its own: its layout, its pictures, and
// the current course told by the picture it shows.
class TestCourseSelection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void layout();
    void pictures_data();
    void pictures();
    void choose_data();
    void choose();
    void choosingTheCurrentCourseChangesNothing();
    void aPictureCopyIsNoCourse();
    void closeBoxAsksTheNavigation();
};

namespace {
// Like the two helpers below, gives null for an unknown name. Most callers use the result
// unchecked, so a renamed widget crashes the test instead of failing it.
QLabel *label(const CourseWindow &w, const char *name)
{
    return w.findChild<QLabel *>(QString::fromLatin1(name));
}
PictureBox *pictureBox(const CourseWindow &w, const char *name)
{
    return w.findChild<PictureBox *>(QString::fromLatin1(name));
}
QPushButton *button(const CourseWindow &w, const char *name)
{
    return w.findChild<QPushButton *>(QString::fromLatin1(name));
}
// Relies on Course counting from 0 in the order S, A, B, C, so that Course::C leads to Command4.
const char *buttonOf(Course course)
{
    static const char *names[] = {"Command1", "Command2", "Command3", "Command4"};
    return names[int(course)];
}
} // namespace

// The pictures' words in the fonts the game draws them with.
void TestCourseSelection::initTestCase()
{
    // QtTest calls this before the other tests, so the fonts are in place before any picture is
    // drawn.
    installFontSubstitutes();
}

void TestCourseSelection::layout()
{
    CourseWindow w;
    QCOMPARE(w.objectName(), QStringLiteral("Form3"));
    QCOMPARE(w.windowTitle(), QString());
    QVERIFY(w.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.size(), QSize(351, 211));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));
    QVERIFY(w.isEnabled());
    // The two gaps are full-width spaces, written as escapes because they are hard to tell from
    // ordinary ones.
    QCOMPARE(button(w, "Command5")->text(), QStringLiteral("決\u3000\u3000定"));
    QCOMPARE(button(w, "Command5")->geometry(), QRect(232, 128, 100, 25));
    QCOMPARE(button(w, "Command3")->geometry(), QRect(16, 96, 185, 25));
    // The button shows its words as an icon, which pictures() checks, so its text stays empty.
    QCOMPARE(button(w, "Command1")->text(), QString());
    QCOMPARE(pictureBox(w, "Picture1")->geometry(), QRect(232, 16, 100, 100));
    QCOMPARE(pictureBox(w, "Picture1")->palette().color(QPalette::Window), QColor(Qt::black));
    for (const char *image : {"s", "a", "b", "c"}) {
        // Also stops the test before the next line would use a missing box.
        QVERIFY2(pictureBox(w, image), image);
        // isHidden() and not !isVisible(): the window has not been shown, so no child is visible
        // yet and the weaker check would prove nothing.
        QVERIFY2(pictureBox(w, image)->isHidden(), image);
    }
    QLabel *description = label(w, "Label2");
    QCOMPARE(description->parentWidget()->objectName(), QStringLiteral("Frame1"));
    QCOMPARE(description->text(), QStringLiteral("7～11字程度の簡単な単語です。"));
    QCOMPARE(description->palette().color(QPalette::WindowText), QColor(Qt::white));
    // A new window starts on course c, which agrees with the description above.
    QCOMPARE(w.currentCourse(), std::optional<Course>(Course::C));
}

void TestCourseSelection::pictures_data()
{
    QTest::addColumn<Course>("course");
    QTest::addColumn<QSize>("buttonPicture");

    QTest::newRow("s") << Course::S << QSize(53, 12);
    QTest::newRow("a") << Course::A << QSize(55, 12);
    QTest::newRow("b") << Course::B << QSize(55, 13);
    QTest::newRow("c") << Course::C << QSize(54, 13);
}

void TestCourseSelection::pictures()
{
    QFETCH(Course, course);
    QFETCH(QSize, buttonPicture);

    CourseWindow w;
    QPushButton *b = button(w, buttonOf(course));
    QCOMPARE(b->iconSize(), buttonPicture);
    // The icon must hold the picture at exactly this size, or Qt would have to scale it.
    QVERIFY(b->icon().availableSizes().contains(buttonPicture));

    const QImage words = rankButtonPicture(course)->pixmap(1).toImage();
    QCOMPARE(words.size(), buttonPicture);
    // Yellow words on black: both colours are there.
    bool yellow = false;
    // Black must match exactly, while yellow has some room because the edges of drawn letters can
    // blend into the ground. One pixel of each colour is enough.
    bool black = false;
    for (int y = 0; y < words.height(); ++y) {
        for (int x = 0; x < words.width(); ++x) {
            const QColor c = words.pixelColor(x, y);
            yellow |= c.red() > 200 && c.green() > 200 && c.blue() < 60;
            black |= c == QColor(Qt::black);
        }
    }
    QVERIFY(yellow);
    QVERIFY(black);

    const QImage picture = coursePicture(course)->pixmap(1).toImage();
    QCOMPARE(picture.size(), QSize(100, 100));
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::black));
    // Either point may fall into a gap of the drawing, so one that is not black is enough to show
    // that something was drawn.
    QVERIFY(picture.pixelColor(50, 50) != QColor(Qt::black) || picture.pixelColor(30, 50) != QColor(Qt::black));
}

void TestCourseSelection::choose_data()
{
    QTest::addColumn<Course>("course");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("description");

    QTest::newRow("s") << Course::S << "s" << QStringLiteral("30字以上の特別コースです。");
    QTest::newRow("a") << Course::A << "a" << QStringLiteral("23～29字程度の単語です。");
    QTest::newRow("b") << Course::B << "b" << QStringLiteral("12～22字程度の単語です。");
    QTest::newRow("c") << Course::C << "c" << QStringLiteral("7～11字程度の簡単な単語です。");
}

void TestCourseSelection::choose()
{
    QFETCH(Course, course);
    QFETCH(QString, image);
    QFETCH(QString, description);

    CourseWindow w;
    // A new window is already on course c, so without the extra click below the row for c would
    // pass even if its button did nothing.
    w.show();
    // From another course first, so the choice really changes something.
    QTest::mouseClick(button(w, course == Course::A ? "Command1" : "Command2"), Qt::LeftButton);
    QTest::mouseClick(button(w, buttonOf(course)), Qt::LeftButton);
    QCOMPARE(w.currentCourse(), std::optional<Course>(course));
    // Compares the handles, so Picture1 must hold the very picture of the course's hidden box.
    QCOMPARE(pictureBox(w, "Picture1")->picture(), pictureBox(w, image.toLatin1().constData())->picture());
    QCOMPARE(label(w, "Label2")->text(), description);
    // Choosing a course does not close the window.
    QVERIFY(w.isVisible());
}

void TestCourseSelection::choosingTheCurrentCourseChangesNothing()
{
    CourseWindow w;
    // Kept as a handle, so that even an equal picture put in its place would be noticed below.
    const SharedPicture before = pictureBox(w, "Picture1")->picture();
    QTest::mouseClick(button(w, "Command4"), Qt::LeftButton);
    QCOMPARE(pictureBox(w, "Picture1")->picture(), before);
    QCOMPARE(label(w, "Label2")->text(), QStringLiteral("7～11字程度の簡単な単語です。"));
}

// The course is told by the very picture shown: the same drawing in another
// picture is no course at all.
void TestCourseSelection::aPictureCopyIsNoCourse()
{
    CourseWindow w;
    // Builds a new Picture from the one in box s: same content, different object.
    pictureBox(w, "Picture1")->setPicture(std::make_shared<const Picture>(*pictureBox(w, "s")->picture()));
    QCOMPARE(w.currentCourse(), std::nullopt);
}

void TestCourseSelection::closeBoxAsksTheNavigation()
{
    CourseWindow w;
    w.show();
    QSignalSpy spy(&w, &CourseWindow::closeRequested);
    // close() returns false when the window refuses its close event. It then leaves the decision
    // to whoever listens to closeRequested, which must come exactly once.
    QVERIFY(!w.close());
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestCourseSelection)
#include "tst_course_selection.moc"
