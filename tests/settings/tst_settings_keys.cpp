#include "app/SettingsNavigation.h"
#include "settings/SettingsWindow.h"
#include "support/GameWindowFixture.h"
#include "support/KeySteps.h"
#include "ui/FocusMark.h"
#include "ui/Shape.h"

#include <QMap>

using namespace quorave;
using namespace quorave::testing;

// The input settings window worked from the keyboard alone: where the
// focus goes, which spellings differ from the defaults and whether the
// window is open, after each key.
class TestSettingsKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
    void keyTakesAChoiceAsAClickDoes_data();
    void keyTakesAChoiceAsAClickDoes();
    void reopensWhereThePlayerLeftOff();
    void focusIsVisible();
};

namespace {

// A main window with the settings window opened from it, as the program has.
struct Setup {
    Setup()
        : navigation(f.form(), f.spellings)
    {}

    // Waits for the window to become active, because keyboard focus depends on it. A timeout only
    // warns, so the comparison that follows is what fails.
    SettingsWindow *open()
    {
        QTest::mouseClick(f.find<QPushButton>("Command1"), Qt::LeftButton);
        SettingsWindow *w = navigation.settingsWindow();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("the settings window did not become active");
        return w;
    }
    SettingsWindow *settings() { return navigation.settingsWindow(); }
    QLabel *choice(const QString &name) { return settings()->findChild<QLabel *>(name); }

    // "si=shi tyo=cyo", the groups whose spelling is not the default, or "-".
    QString changedSpellings()
    {
        // A fresh store holds the defaults, so a choice that is put back to its default drops out
        // of the text again.
        const SpellingStore defaults;
        QStringList changed;
        for (const SpellingGroupInfo &info : spellingGroups()) {
            if (f.spellings.spelling(info.group) != defaults.spelling(info.group))
                changed << QString::fromLatin1(info.key) + u'=' + f.spellings.spelling(info.group);
        }
        return changed.isEmpty() ? QStringLiteral("-") : changed.join(u' ');
    }
    QString openState()
    {
        // Both halves must agree: the settings window shown and the main window disabled, or the
        // reverse. A hidden settings window with the main window still disabled reads as
        // half-open.
        const bool open = settings()->isVisible() && !f.form().isEnabled();
        const bool closed = !settings()->isVisible() && f.form().isEnabled();
        return open ? QStringLiteral("open") : closed ? QStringLiteral("closed") : QStringLiteral("half-open");
    }
    // "Label38 si=shi open".
    QString state() { return focusName(settings()) + u' ' + changedSpellings() + u' ' + openState(); }

    QMap<QString, QPair<int, QColor>> frames()
    {
        QMap<QString, QPair<int, QColor>> all;
        const QList<Shape *> shapes = settings()->findChildren<Shape *>();
        for (const Shape *shape : shapes)
            all.insert(shape->objectName(), {shape->borderWidth(), shape->borderColor()});
        return all;
    }

    GameWindowFixture f;
    SettingsNavigation navigation;
};

// Whether any pixel of the image is white: only the focus mark is.
bool hasWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The match is exact, so a light grey pixel does not count as the mark.
            if (image.pixelColor(x, y) == QColor(Qt::white))
                return true;
        }
    }
    return false;
}

} // namespace

// Each step: the key, then the state after it. The window opens with the
// focus on the first row's current choice, しゃ sha (Label41).
void TestSettingsKeys::keys_data()
{
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("Space on the current choice changes nothing") << QStringList{"Space Label41 - open"};
    QTest::newRow("Enter takes the focused choice")
        << QStringList{"Left Label42 - open", "Return Label42 sya=sya open"};
    QTest::newRow("keypad Enter takes the focused choice")
        << QStringList{"Down Label38 - open", "Enter Label38 si=shi open"};
    QTest::newRow("three choices in a row")
        << QStringList{"Right Label5 - open",        "Right Label4 - open",      "Right Label63 - open",
                       "Space Label63 tya=cya open", "Left Label4 tya=cya open", "Return Label4 tya=cha open"};
    QTest::newRow("arrows cross the blocks and stop at the edges")
        << QStringList{"Right Label5 - open",   "Right Label4 - open",  "Right Label63 - open", "Right Label35 - open",
                       "Right Label34 - open",  "Right Label34 - open", "Up Command1 - open",   "Up Command1 - open",
                       "Right Command1 - open", "Down Label34 - open",  "Down Label31 - open",  "Down Label59 - open",
                       "Down Label88 - open",   "Down Label56 - open",  "Down Label53 - open",  "Down Label53 - open",
                       "Left Label54 - open",   "Left Label84 - open",  "Left Label75 - open",  "Left Label74 - open",
                       "Left Label22 - open",   "Left Label23 - open",  "Left Label23 - open",  "Up Label26 - open"};
    QTest::newRow("a row without a third choice is passed over downwards")
        << QStringList{"Right Label5 - open", "Right Label4 - open", "Right Label63 - open", "Down Label65 - open",
                       "Up Label63 - open"};
    QTest::newRow("Tab and Shift+Tab go round the choices and 閉じる") << QStringList{
        "Backtab Label42 - open", "Backtab Command1 - open", "Backtab Label53 - open", "Tab Command1 - open",
        "Tab Label42 - open",     "Tab Label41 - open",      "Tab Label39 - open"};
    QTest::newRow("Space on 閉じる closes")
        << QStringList{"Backtab Label42 - open", "Backtab Command1 - open", "Space Command1 - closed"};
    QTest::newRow("Enter on 閉じる closes")
        << QStringList{"Backtab Label42 - open", "Backtab Command1 - open", "Return Command1 - closed"};
    QTest::newRow("Escape closes, keeping the choices")
        << QStringList{"Right Label5 - open", "Down Label2 - open", "Right Label1 - open", "Space Label1 ti=chi open",
                       "Escape Label1 ti=chi closed"};
    QTest::newRow("a held Enter takes the choice when it comes up")
        << QStringList{"Down Label38 - open", "+Return Label38 - open", "*Return Label38 - open",
                       "*Return Label38 - open", "-Return Label38 si=shi open"};
    QTest::newRow("a key that goes down on one choice and up on another takes neither")
        << QStringList{"Down Label38 - open", "+Space Label38 - open", "Left Label39 - open", "-Space Label39 - open"};
}

void TestSettingsKeys::keys()
{
    QFETCH(QStringList, steps);

    Setup s;
    SettingsWindow *w = s.open();
    QCOMPARE(s.state(), QStringLiteral("Label41 - open"));
    for (const QString &step : steps) {
        const QString key = step.section(u' ', 0, 0);
        sendKeyStep(w, key);
        // The key is put back in front so that the whole step is compared, and a failure prints
        // the expected and the actual step in full.
        QCOMPARE(key + u' ' + s.state(), step);
    }
}

void TestSettingsKeys::keyTakesAChoiceAsAClickDoes_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("key");

    // clang-format off
    QTest::newRow("ちょ cyo with Space") << "Label67" << "Space";
    QTest::newRow("ちょ cho with Enter") << "Label7" << "Return";
    QTest::newRow("ん nn with keypad Enter") << "Label53" << "Enter";
    QTest::newRow("じゃ zya with Space") << "Label77" << "Space";
    // Taking the current choice must leave both windows with no changed spelling.
    QTest::newRow("し si, already current, with Enter") << "Label39" << "Return";
    // clang-format on
}

// The same frames and the same spellings as a click on the same choice.
void TestSettingsKeys::keyTakesAChoiceAsAClickDoes()
{
    QFETCH(QString, choice);
    QFETCH(QString, key);

    Setup clicked;
    clicked.open();
    QTest::mouseClick(clicked.choice(choice), Qt::LeftButton);

    // A second, independent window with its own store. It opens after the click is done, so it is
    // the active one when the key is sent.
    Setup keyed;
    SettingsWindow *w = keyed.open();
    // Focus is set directly, so the result does not depend on the arrow or Tab order.
    keyed.choice(choice)->setFocus(Qt::TabFocusReason);
    sendKeyStep(w, key);

    QCOMPARE(keyed.changedSpellings(), clicked.changedSpellings());
    QCOMPARE(keyed.frames(), clicked.frames());
}

void TestSettingsKeys::reopensWhereThePlayerLeftOff()
{
    Setup s;
    SettingsWindow *w = s.open();
    // Moves the focus without choosing. On reopening, Label38 must have it, although Label39 is
    // still the current choice of that row.
    sendKeyStep(w, QStringLiteral("Down"));
    sendKeyStep(w, QStringLiteral("Escape"));
    QCOMPARE(s.openState(), QStringLiteral("closed"));
    s.open();
    QCOMPARE(s.state(), QStringLiteral("Label38 - open"));
}

// A dotted white mark inside the focused choice, which the chosen frame
// around it does not change; 閉じる shows its focus in its own way.
void TestSettingsKeys::focusIsVisible()
{
    Setup s;
    SettingsWindow *w = s.open();
    auto *mark = w->findChild<FocusMark *>();
    QVERIFY(mark);
    QLabel *sha = s.choice(QStringLiteral("Label41"));
    QLabel *sya = s.choice(QStringLiteral("Label42"));
    const auto framesBefore = s.frames();
    // Grabs the label's area from the window and not from the label, so that whatever is drawn
    // over the label is in the picture too.
    auto look = [w](QLabel *label) { return w->grab(QRect(label->mapTo(w, QPoint()), label->size())).toImage(); };

    QCOMPARE(mark->markedWidget(), sha);
    QVERIFY(hasWhite(look(sha)));
    QVERIFY(!hasWhite(look(sya)));

    sendKeyStep(w, QStringLiteral("Left"));
    QCOMPARE(mark->markedWidget(), sya);
    QVERIFY(hasWhite(look(sya)));
    QVERIFY(!hasWhite(look(sha)));
    // Moving the focus is not choosing, so no frame may change.
    QCOMPARE(s.frames(), framesBefore);

    sendKeyStep(w, QStringLiteral("Backtab"));
    QCOMPARE(focusName(w), QStringLiteral("Command1"));
    // With the focus on the button the mark belongs to no widget, and the last marked choice must
    // be drawn without it.
    QCOMPARE(mark->markedWidget(), nullptr);
    QVERIFY(!hasWhite(look(sya)));
}

QTEST_MAIN(TestSettingsKeys)
#include "tst_settings_keys.moc"
