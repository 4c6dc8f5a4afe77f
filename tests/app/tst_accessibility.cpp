#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "courses/CourseWindow.h"
#include "support/CountingBeeper.h"
#include "support/FakeRandom.h"
#include "support/KeySteps.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quorave;
using namespace quorave::testing;

// What a screen reader finds: names on the picture buttons and the answer
// box, the sentence and its romaji as plain text. And the main window's
// buttons never take the keyboard focus, so Space stays the game's key.
class TestAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void names_data();
    void names();
    void sentenceAndRomajiArePlainText_data();
    void sentenceAndRomajiArePlainText();
    void mainWindowButtonsNeverTakeFocus();
};

namespace {

struct App {
    App()
        : navigator(beeper, random, spellings)
    {
        navigator.start();
    }

    void confirm() { QTest::mouseClick(widget<QPushButton>(QStringLiteral("courses"), "Command5"), Qt::LeftButton); }
    void startGame()
    {
        navigator.mainWindow()->game().onArmingTick();
        QTest::keyPress(navigator.mainWindow()->windowHandle(), Qt::Key_Space);
        QTest::keyRelease(navigator.mainWindow()->windowHandle(), Qt::Key_Space);
        // The release acts once it is known to be no part of a held key.
        navigator.mainWindow()->keys().settle();
    }

    template<typename T = QWidget>
    T *widget(const QString &window, const char *name)
    {
        // Any string but "main" picks the course window. The casts give both branches one type,
        // which the conditional operator needs. The result is null where no child has both that
        // object name and type T.
        QWidget *w = window == u"main" ? static_cast<QWidget *>(navigator.mainWindow())
                                       : static_cast<QWidget *>(&navigator.courseWindow());
        return w->findChild<T *>(QString::fromLatin1(name));
    }

    // Built in this order and destroyed in reverse: navigator takes the three others in its
    // constructor, so it must stay last.
    CountingBeeper beeper;
    FakeRandom random;
    SpellingStore spellings;
    Navigator navigator;
};

} // namespace

void TestAccessibility::names_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    // Held as int because a row's value must have exactly the type of its column, and the role
    // column is int.
    const int button = QAccessible::Button;
    // clang-format off
    QTest::newRow("入力設定") << "main" << "Command1" << button << QStringLiteral("入力設定");
    QTest::newRow("レベル設定") << "main" << "Command2" << button << QStringLiteral("レベル設定");
    // The course buttons are a group of radio buttons, one per course.
    const int course = QAccessible::RadioButton;
    QTest::newRow("ランクS") << "courses" << "Command1" << course << QStringLiteral("ランクS");
    QTest::newRow("ランクA") << "courses" << "Command2" << course << QStringLiteral("ランクA");
    QTest::newRow("ランクB") << "courses" << "Command3" << course << QStringLiteral("ランクB");
    QTest::newRow("ランクC") << "courses" << "Command4" << course << QStringLiteral("ランクC");
    // The two full-width spaces belong to the expected name, as the comparison is exact.
    QTest::newRow("決　　定") << "courses" << "Command5" << button << QStringLiteral("決　　定");
    QTest::newRow("the answer box") << "main" << "Text1" << int(QAccessible::EditableText)
                                    << QStringLiteral("答え（ローマ字を半角英数で入力）");
    // clang-format on
}

void TestAccessibility::names()
{
    QFETCH(QString, window);
    QFETCH(QString, widget);
    QFETCH(int, role);
    QFETCH(QString, name);

    App app;
    app.confirm();
    QWidget *w = app.widget(window, widget.toLatin1().constData());
    QVERIFY(w);
    // Qt owns the interface and keeps it in its cache, so it is not deleted here.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(w);
    QVERIFY(reader);
    QCOMPARE(int(reader->role()), role);
    QCOMPARE(reader->text(QAccessible::Name), name);
}

void TestAccessibility::sentenceAndRomajiArePlainText_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");

    QTest::newRow("the sentence") << "Label76" << QStringLiteral("UFJ銀行");
    QTest::newRow("the romaji") << "Label78" << QStringLiteral("UFJginkou");
}

void TestAccessibility::sentenceAndRomajiArePlainText()
{
    QFETCH(QString, label);
    QFETCH(QString, caption);

    App app;
    app.confirm();
    // Must come before startGame(): the sentence is drawn as the game starts, and both rows expect
    // this one.
    app.random.forceSlot(3, 42);
    app.startGame();
    auto *l = app.widget<QLabel>(QStringLiteral("main"), label.toLatin1().constData());
    QCOMPARE(l->text(), caption);
    // These captions hold no markup and would look the same under QLabel's default of guessing the
    // format, so the format is compared as well as the text.
    QCOMPARE(l->textFormat(), Qt::PlainText);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(l);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::StaticText);
    QCOMPARE(reader->text(QAccessible::Name), caption);
}

void TestAccessibility::mainWindowButtonsNeverTakeFocus()
{
    App app;
    app.confirm();
    MainWindow *main = app.navigator.mainWindow();
    const auto buttons = main->findChildren<QPushButton *>();
    // Keeps the loop below from passing because the search found no buttons.
    QVERIFY(buttons.size() >= 3);
    for (const QPushButton *b : buttons)
        QVERIFY2(b->focusPolicy() == Qt::NoFocus, qPrintable(b->objectName()));

    app.startGame();
    QCOMPARE(focusName(main), QStringLiteral("Text1"));
    // Tab has nowhere else to go.
    sendKeyStep(main, QStringLiteral("Tab"));
    sendKeyStep(main, QStringLiteral("Backtab"));
    QCOMPARE(focusName(main), QStringLiteral("Text1"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
