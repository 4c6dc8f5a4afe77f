#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/SettingsNavigation.h"
#include "courses/CourseWindow.h"
#include "settings/SettingsWindow.h"
#include "speech/ChoiceSpeech.h"
#include "support/CountingBeeper.h"
#include "support/FakeRandom.h"
#include "support/KeySteps.h"
#include "support/ScreenReaderProbe.h"
#include "ui/PictureBox.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace quorave;
using namespace quorave::testing;

// The course and settings windows by ear: their names, their choices as
// grouped radio buttons with the current one checked, and a change of
// choice told to the screen reader. Nothing drawn changes.
class TestChoiceSpeech : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void courseWindow();
    void choosingACourse_data();
    void choosingACourse();
    void settingsWindow();
    void choosingASpelling();
    void readingsDrawNothing();
};

namespace {

struct App {
    App()
        : navigator(beeper, random, spellings)
    {
        navigator.start();
    }

    CourseWindow &courses() { return navigator.courseWindow(); }
    // The course window's Command5 is clicked before the settings are opened, so a test should not
    // go on using courses() as if nothing had happened to it.
    SettingsWindow &settings()
    {
        QTest::mouseClick(courses().findChild<QPushButton *>(QStringLiteral("Command5")), Qt::LeftButton);
        navigator.settings()->open();
        return *navigator.settings()->settingsWindow();
    }

    CountingBeeper beeper;
    FakeRandom random;
    SpellingStore spellings;
    Navigator navigator;
};

// Qt's accessibility cache owns the interface returned, so callers must not delete it.
QAccessibleInterface *readerOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// "ランクC" for a checked radio button, "ランクA" plain, "し:" for a group.
QStringList describe(QAccessibleInterface *iface)
{
    // Only direct children are listed, one string each and in tree order; a deeper level needs its
    // own call.
    QStringList out;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        QString text = child->text(QAccessible::Name);
        if (child->role() == QAccessible::RadioButton) {
            // No expected list holds a "?", so a radio button that is not checkable fails the
            // comparison.
            if (!child->state().checkable)
                text += u'?';
            // The checked button is the one marked: "ランクC*" is checked, a plain "ランクC" is not, or
            // is no radio button at all.
            if (child->state().checked)
                text += u'*';
        }
        if (child->role() == QAccessible::Grouping)
            text += u':';
        out << text;
    }
    return out;
}

} // namespace

void TestChoiceSpeech::courseWindow()
{
    App app;
    CourseWindow &window = app.courses();
    QCOMPARE(window.windowTitle(), QString());
    QAccessibleInterface *reader = readerOf(&window);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("レベル設定"));
    QCOMPARE(
        describe(reader),
        (QStringList{QStringLiteral("ランク:"), QStringLiteral("ランクC"), QStringLiteral("決　　定"), QString()}));
    QAccessibleInterface *group = reader->child(0);
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(describe(group),
             (QStringList{QStringLiteral("ランクS"), QStringLiteral("ランクA"), QStringLiteral("ランクB"),
                          QStringLiteral("ランクC*")}));
    QCOMPARE(group->parent(), reader);
    QCOMPARE(group->child(3)->parent(), group);
    QCOMPARE(reader->child(1)->role(), QAccessible::Graphic);
    // The description under the frame is read as it is.
    QCOMPARE(describe(reader->child(3)), QStringList{QStringLiteral("7～11字程度の簡単な単語です。")});
}

void TestChoiceSpeech::choosingACourse_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("group");

    QTest::newRow("Space on ランクA") << QStringList{"Backtab", "Up", "Up", "Space"} << "ランクA"
                                      << QStringList{"ランクS", "ランクA*", "ランクB", "ランクC"};
    QTest::newRow("Enter on ランクS") << QStringList{"Backtab", "Up", "Up", "Up", "Return"} << "ランクS"
                                      << QStringList{"ランクS*", "ランクA", "ランクB", "ランクC"};
    QTest::newRow("the current course again")
        << QStringList{"Backtab", "Space"} << "ランクC" << QStringList{"ランクS", "ランクA", "ランクB", "ランクC*"};
}

void TestChoiceSpeech::choosingACourse()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, chosen);
    QFETCH(QStringList, group);

    App app;
    CourseWindow &window = app.courses();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ScreenReaderProbe probe;
    for (const QString &key : keys)
        sendKeyStep(&window, key);
    QAccessibleInterface *reader = readerOf(&window);
    QCOMPARE(describe(reader->child(0)), group);
    QCOMPARE(reader->child(1)->text(QAccessible::Name), chosen);
    QCOMPARE(window.focusWidget()->accessibleName(), chosen);

    // The screen reader hears of the change on the focused button, checked.
    bool toldChecked = false;
    bool toldPicture = false;
    const auto events = probe.take();
    for (const auto &seen : events) {
        if (seen.type == QAccessible::StateChanged && seen.object == window.focusWidget())
            toldChecked = seen.checked && seen.role == QAccessible::RadioButton;
        if (seen.type == QAccessible::NameChanged && seen.object == static_cast<QObject *>(window.picture()))
            toldPicture = seen.name == chosen;
    }
    QVERIFY(toldChecked);
    QVERIFY(toldPicture);
}

void TestChoiceSpeech::settingsWindow()
{
    App app;
    SettingsWindow &window = app.settings();
    QCOMPARE(window.windowTitle(), QString());
    QCOMPARE(readerOf(&window)->text(QAccessible::Name), QStringLiteral("入力設定"));

    QAccessibleInterface *grid = readerOf(window.findChild<QWidget *>(QStringLiteral("Frame1")));
    QCOMPARE(grid->childCount(), 26);
    QStringList kana;
    for (int i = 0; i < grid->childCount(); ++i) {
        QAccessibleInterface *row = grid->child(i);
        QCOMPARE(row->role(), QAccessible::Grouping);
        QCOMPARE(row->parent(), grid);
        kana << row->text(QAccessible::Name);
    }
    QCOMPARE(kana.join(u' '),
             QStringLiteral("しゃ し しゅ しぇ しょ ぁ ぃ ぅ ぇ ぉ ちゃ ち ちゅ ちぇ ちょ "
                            "じゃ じ じゅ じぇ じょ ゃ ゅ ょ ふ つ ん"));
    QCOMPARE(describe(grid->child(0)), (QStringList{"しゃ →", "sya", "sha*"}));
    QCOMPARE(describe(grid->child(10)), (QStringList{"ちゃ →", "tya*", "cha", "cya"}));
    QCOMPARE(describe(grid->child(25)), (QStringList{"ん →", "n*", "nn"}));
    QAccessibleInterface *choice = grid->child(10)->child(2);
    QCOMPARE(choice->parent(), grid->child(10));
    QVERIFY(choice->state().focusable);
}

void TestChoiceSpeech::choosingASpelling()
{
    App app;
    SettingsWindow &window = app.settings();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ScreenReaderProbe probe;
    auto *cyo = window.findChild<QLabel *>(QStringLiteral("Label67"));
    cyo->setFocus(Qt::TabFocusReason);
    sendKeyStep(&window, QStringLiteral("Space"));
    QCOMPARE(app.spellings.spelling(SpellingGroup::tyo), QStringLiteral("cyo"));

    QAccessibleInterface *grid = readerOf(window.findChild<QWidget *>(QStringLiteral("Frame1")));
    QCOMPARE(describe(grid->child(14)), (QStringList{"ちょ →", "tyo", "cho", "cyo*"}));
    QCOMPARE(describe(grid->child(13)), (QStringList{"ちぇ →", "tye*", "che", "cye"}));
    QStringList told;
    const auto events = probe.take();
    for (const auto &seen : events) {
        if (seen.type == QAccessible::StateChanged)
            told << seen.name + (seen.checked ? QStringLiteral("*") : QString());
    }
    QCOMPARE(told, (QStringList{"tyo", "cho", "cyo*"}));
}

// What screen readers are told changes nothing on screen.
void TestChoiceSpeech::readingsDrawNothing()
{
    SpellingStore store;
    SettingsWindow settings(store);
    settings.setEnabled(true);
    settings.show();
    CourseWindow courses;
    courses.show();
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    QVERIFY(QTest::qWaitForWindowExposed(&courses));
    // Both pictures are taken before the speech objects exist, so they show the windows as drawn
    // without them.
    const QImage settingsBefore = settings.grab().toImage();
    const QImage coursesBefore = courses.grab().toImage();

    ScreenReaderProbe probe;
    new SettingsSpeech(settings);
    new CourseSpeech(courses);
    // Going to A and back to C exercises a change of course while ending on the course in the
    // earlier picture; stopping at A would leave a different choice drawn.
    courses.chooseCourse(Course::A);
    courses.chooseCourse(Course::C);
    QCOMPARE(settings.grab().toImage(), settingsBefore);
    QCOMPARE(courses.grab().toImage(), coursesBefore);
    // The spoken window names must not come from the titles, which stay empty.
    QCOMPARE(settings.windowTitle(), QString());
    QCOMPARE(courses.windowTitle(), QString());
}

// The test class is declared in a .cpp file, so the moc output has to be included after it for its
// Q_OBJECT code to be compiled.
QTEST_MAIN(TestChoiceSpeech)
#include "tst_choice_speech.moc"
