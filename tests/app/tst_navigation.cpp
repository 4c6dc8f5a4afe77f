#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/SettingsNavigation.h"
#include "app/WindowPlacement.h"
#include "courses/CourseWindow.h"
#include "settings/SettingsWindow.h"
#include "support/CountingBeeper.h"
#include "support/FakeRandom.h"
#include "ui/PictureBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace quorave;
using namespace quorave::testing;

// Start-up, the moves between the three windows and the end of the program.
class TestNavigation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startUp();
    void confirmAtOncePlaysCourseC();
    void chosenCourseIsPlayed();
    void reopeningKeepsCourseAndGame();
    void transitions_data();
    void transitions();
    void courseChosenDuringGameAppliesToNextDraw();
    void closingMainWindowMidGameEnds();
    void closingShowsNoWindowAgain_data();
    void closingShowsNoWindowAgain();
    void heldKeysGoDarkWhenTheKeyboardLeaves_data();
    void heldKeysGoDarkWhenTheKeyboardLeaves();
    void courseCloseBoxAtStartUpEnds();
    void courseCloseBoxLaterConfirms();
    void mainWindowLooks();
    void secondaryWindowsAreTransientForMain();
    void activatingDisabledMainWindow_data();
    void activatingDisabledMainWindow();
    void minimisedMainWindowComesBack_data();
    void minimisedMainWindowComesBack();
    void minimisedSecondaryWindowComesBack_data();
    void minimisedSecondaryWindowComesBack();
};

namespace {

// A Wayland client neither activates its own windows nor learns that they
// were minimised: the compositor alone does both, and headless Weston has no
// seat to activate anything.
bool compositorDecides()
{
    // A prefix match, because Qt also has Wayland platform plugins with longer names, such as
    // "wayland-egl".
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Every window shown from the moment it starts recording.
class ShowRecorder final : public QObject
{
    Q_OBJECT
public:
    // A filter on the application object sees the events of every object in the main thread, so
    // windows created later are recorded too.
    ShowRecorder() { qApp->installEventFilter(this); }
    ~ShowRecorder() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Child widgets get a Show event of their own when their parent appears, and QWindow
        // objects get one as well. The isWidgetType() test drops the latter and makes the cast
        // valid; isWindow() leaves just top-level widgets.
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            shown << watched->objectName();
        // False lets the event go on to its target, so recording changes nothing in the behaviour
        // under test.
        return false;
    }
};

struct App {
    App()
        : navigator(beeper, random, spellings)
    {
        navigator.start();
    }

    CourseWindow &courses() { return navigator.courseWindow(); }
    MainWindow *main() { return navigator.mainWindow(); }
    QWidget *settings() { return navigator.settings() ? navigator.settings()->settingsWindow() : nullptr; }
    void click(QWidget *window, const char *button)
    {
        auto *b = window->findChild<QPushButton *>(QString::fromLatin1(button));
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void confirm() { click(&courses(), "Command5"); }
    QString description() { return courses().findChild<QLabel *>(QStringLiteral("Label2"))->text(); }

    // "shown+enabled", "shown", "hidden" or "none" for each window, in the
    // order course, main, settings.
    QString states()
    {
        auto state = [](QWidget *w) -> QString {
            // Existence is tested before visibility, so "none" means not yet created, while
            // "hidden" means created and put away. Whether a hidden window is enabled is left out
            // of the text.
            if (!w)
                return QStringLiteral("none");
            if (!w->isVisible())
                return QStringLiteral("hidden");
            return w->isEnabled() ? QStringLiteral("shown+enabled") : QStringLiteral("shown");
        };
        return state(&courses()) + u' ' + state(main()) + u' ' + state(settings());
    }

    // Exactly one shown window is enabled.
    bool invariantHolds()
    {
        // Null and hidden windows count as not enabled. After the program has ended the sum is 0,
        // so this holds only while it runs.
        int enabled = 0;
        // The list needs one element type, hence the casts to QWidget *.
        for (QWidget *w : {static_cast<QWidget *>(&courses()), static_cast<QWidget *>(main()), settings()})
            enabled += w && w->isVisible() && w->isEnabled();
        return enabled == 1;
    }

    // Takes one of the steps of the transitions table.
    void step(const QString &step)
    {
        // An unknown step does nothing. For "main:Command2" the first five characters are cut off
        // and the button "Command2" is clicked. "main:close" has no branch here and would be taken
        // for a button name; transitions() closes the main window itself.
        if (step == QLatin1String("confirm"))
            confirm();
        else if (step == QLatin1String("courses:close"))
            courses().close();
        else if (step == QLatin1String("settings:close"))
            settings()->close();
        else if (step == QLatin1String("settings:Command1"))
            click(settings(), "Command1");
        else if (step.startsWith(QLatin1String("main:")))
            click(main(), step.mid(5).toLatin1().constData());
    }

    void startGame()
    {
        // Calls the arming tick directly instead of waiting for it, then starts the round with
        // Space. The sentence is drawn during this call, so a test that depends on a certain
        // sentence must call random.forceSlot() first.
        main()->game().onArmingTick();
        // The key enters at the native window, as real input does, and Qt hands it to whichever
        // widget has the focus there.
        QTest::keyPress(main()->windowHandle(), Qt::Key_Space);
        QTest::keyRelease(main()->windowHandle(), Qt::Key_Space);
        main()->keys().settle();
    }
    QString mainCaption(const char *name) { return main()->findChild<QLabel *>(QString::fromLatin1(name))->text(); }
    // The caps of the on-screen keyboard that are lit.
    QStringList litCaps()
    {
        QStringList lit;
        // Caps are the labels Label1 to Label66 inside the keyboard frame, and all of them must
        // exist, since the pointer is used unchecked. A cap counts as lit when its background is
        // exactly red.
        for (int number = 1; number <= 66; ++number) {
            auto *cap = main()->keyboardFrame()->findChild<QLabel *>(QStringLiteral("Label%1").arg(number));
            if (cap->palette().color(QPalette::Window) == QColor(Qt::red))
                lit << cap->objectName();
        }
        return lit;
    }

    // The navigator is given these three objects, so they are declared before it: members are
    // built in this order and destroyed in reverse, which lets the navigator go first.
    CountingBeeper beeper;
    FakeRandom random;
    SpellingStore spellings;
    Navigator navigator;
};

} // namespace

void TestNavigation::startUp()
{
    App app;
    QCOMPARE(app.states(), QStringLiteral("shown+enabled none none"));
    QVERIFY(app.courses().windowFlags().testFlag(Qt::Tool));
    // Where the window system places windows itself (Wayland), it decides.
    if (!windowSystemPlacesWindows()) {
        const QRect screen = app.courses().screen()->availableGeometry();
        QVERIFY2((app.courses().frameGeometry().center() - screen.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2 in %3x%4")
                                .arg(app.courses().geometry().x())
                                .arg(app.courses().geometry().y())
                                .arg(screen.width())
                                .arg(screen.height())));
    }
    QCOMPARE(app.courses().currentCourse(), std::optional<Course>(Course::C));
    // No window but the course window exists.
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        QVERIFY2(w->objectName() != QLatin1String("form1"), "main window created at start-up");
        QVERIFY2(w->objectName() != QLatin1String("Form2"), "settings window created at start-up");
    }
}

void TestNavigation::confirmAtOncePlaysCourseC()
{
    App app;
    app.confirm();
    QCOMPARE(app.states(), QStringLiteral("hidden shown+enabled none"));
    QCOMPARE(app.description(), QStringLiteral("7～11字程度の簡単な単語です。"));
    // Must come before startGame(), which makes the draw.
    app.random.forceSlot(3, 42);
    app.startGame();
    QCOMPARE(app.mainCaption("Label76"), QStringLiteral("UFJ銀行"));
    // The size goes with the course: 20 points here for C, 12 in the tests that play S.
    QCOMPARE(app.main()->findChild<QLabel *>(QStringLiteral("Label76"))->font().pointSize(), 20);
}

void TestNavigation::chosenCourseIsPlayed()
{
    App app;
    // Two choices in a row, A and then S: the last one before the confirmation counts.
    app.click(&app.courses(), "Command2");
    app.click(&app.courses(), "Command1");
    app.confirm();
    QCOMPARE(app.courses().currentCourse(), std::optional<Course>(Course::S));
    auto *picture = app.courses().findChild<PictureBox *>(QStringLiteral("Picture1"));
    auto *s = app.courses().findChild<PictureBox *>(QStringLiteral("s"));
    QCOMPARE(picture->picture(), s->picture());
    QCOMPARE(app.description(), QStringLiteral("30字以上の特別コースです。"));
    app.random.forceSlot(13, 18);
    app.startGame();
    QCOMPARE(app.mainCaption("Label76"), QStringLiteral("木工用ボンドにばかり頼るなよ！"));
    QCOMPARE(app.main()->findChild<QLabel *>(QStringLiteral("Label76"))->font().pointSize(), 12);
}

void TestNavigation::reopeningKeepsCourseAndGame()
{
    App app;
    app.click(&app.courses(), "Command3");
    app.confirm();
    // Kept so that the end of the test can tell the same window from a newly built one.
    MainWindow *first = app.main();
    app.startGame();
    QVERIFY(first->game().stopwatchTimer()->isActive());

    app.click(first, "Command2");
    // The main window stays visible but disabled while the course window is open.
    QCOMPARE(app.states(), QStringLiteral("shown+enabled shown none"));
    QCOMPARE(app.courses().currentCourse(), std::optional<Course>(Course::B));
    QCOMPARE(app.description(), QStringLiteral("12～22字程度の単語です。"));
    // The game goes on behind the course window.
    QVERIFY(first->game().stopwatchTimer()->isActive());

    app.confirm();
    QCOMPARE(app.main(), first);
    QCOMPARE(app.states(), QStringLiteral("hidden shown+enabled none"));
    // The round was not put back to waiting for its start, which a fresh game would be.
    QCOMPARE(first->game().counters().waitingForStart, flagFalse);
    QVERIFY(first->game().stopwatchTimer()->isActive());
    // The answer box has the focus again: typing goes on where it was.
    QCOMPARE(first->focusWidget(), first->findChild<QLineEdit *>(QStringLiteral("Text1")));
}

// Each row: the steps taken from start-up, then the windows' states and
// whether the program has ended.
void TestNavigation::transitions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("states");
    QTest::addColumn<bool>("ended");

    const QString playing = QStringLiteral("hidden shown+enabled none");
    QTest::newRow("start") << QStringList{} << "shown+enabled none none" << false;
    QTest::newRow("confirm") << QStringList{"confirm"} << playing << false;
    QTest::newRow("settings") << QStringList{"confirm", "main:Command1"} << "hidden shown shown+enabled" << false;
    QTest::newRow("settings closed") << QStringList{"confirm", "main:Command1", "settings:Command1"}
                                     << "hidden shown+enabled hidden" << false;
    QTest::newRow("settings close box") << QStringList{"confirm", "main:Command1", "settings:close"}
                                        << "hidden shown+enabled hidden" << false;
    QTest::newRow("courses") << QStringList{"confirm", "main:Command2"} << "shown+enabled shown none" << false;
    QTest::newRow("courses confirmed") << QStringList{"confirm", "main:Command2", "confirm"} << playing << false;
    QTest::newRow("courses close box") << QStringList{"confirm", "main:Command2", "courses:close"} << playing << false;
    QTest::newRow("settings then courses")
        << QStringList{"confirm", "main:Command1", "settings:Command1", "main:Command2", "confirm"}
        << "hidden shown+enabled hidden" << false;
    QTest::newRow("close box at start-up") << QStringList{"courses:close"} << "hidden none none" << true;
    QTest::newRow("main closed") << QStringList{"confirm", "main:close"} << "hidden hidden none" << true;
    QTest::newRow("main closed with settings open")
        << QStringList{"confirm", "main:Command1", "main:close"} << "hidden hidden hidden" << true;
}

void TestNavigation::transitions()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, states);
    QFETCH(bool, ended);

    App app;
    QSignalSpy end(&app.navigator, &Navigator::programEnded);
    for (const QString &step : steps) {
        // "main:close" has to be matched before the general "main:" prefix, which would look for a
        // button named "close".
        if (step == QLatin1String("confirm"))
            app.confirm();
        else if (step == QLatin1String("courses:close"))
            app.courses().close();
        else if (step == QLatin1String("settings:close"))
            app.settings()->close();
        else if (step == QLatin1String("main:close"))
            app.main()->close();
        else if (step == QLatin1String("settings:Command1"))
            app.click(app.settings(), "Command1");
        else if (step.startsWith(QLatin1String("main:"))) {
            // A disabled window takes no clicks; a click on it must change
            // nothing, so only click buttons of an enabled main window.
            if (app.main()->isEnabled())
                app.click(app.main(), step.mid(5).toLatin1().constData());
            else if (step == QLatin1String("main:close"))
                app.main()->close();
        }
        // The rule is checked after each step, not just at the end, so a row also covers the
        // states it passes through. It stops applying once the program has ended, because no
        // window is shown then.
        if (end.isEmpty())
            QVERIFY2(app.invariantHolds(), qPrintable(step + u' ' + app.states()));
    }
    QCOMPARE(app.states(), states);
    // One signal at most, even when the ending closes more than one window.
    QCOMPARE(end.count(), ended ? 1 : 0);
}

void TestNavigation::courseChosenDuringGameAppliesToNextDraw()
{
    App app;
    app.confirm();
    app.random.forceSlot(0, 42);
    app.startGame();
    QCOMPARE(app.mainCaption("Label78"), QStringLiteral("mononoke"));

    app.click(app.main(), "Command2");
    // Course S is chosen while a sentence of course C is still being played.
    app.click(&app.courses(), "Command1");
    app.confirm();
    // The sentence on screen stays.
    QCOMPARE(app.mainCaption("Label78"), QStringLiteral("mononoke"));

    // Set before Return is pressed, because the correct answer brings the next draw at once.
    app.random.forceSlot(16, 18);
    // The whole answer is put in place instead of typed; it has to equal the sentence on screen
    // for Return to move on.
    app.main()->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("mononoke"));
    QTest::keyPress(app.main()->windowHandle(), Qt::Key_Return);
    QCOMPARE(app.mainCaption("Label78"), QStringLiteral("abcdefghijklmnopqrstuvwxyz...japan!!"));
    // The smaller type of course S arrives together with its first sentence.
    QCOMPARE(app.main()->findChild<QLabel *>(QStringLiteral("Label76"))->font().pointSize(), 12);
}

void TestNavigation::closingMainWindowMidGameEnds()
{
    App app;
    app.confirm();
    app.startGame();
    QSignalSpy end(&app.navigator, &Navigator::programEnded);
    // close() returns true only if the window accepted the close event, so a running round does
    // not hold it back.
    QVERIFY(app.main()->close());
    QCOMPARE(end.count(), 1);
    QVERIFY(!app.main()->isVisible());
    QVERIFY(!app.courses().isVisible());
}

void TestNavigation::closingShowsNoWindowAgain_data()
{
    QTest::addColumn<QStringList>("steps");

    // The rows cover each secondary window both while it is open and after it has been left, plus
    // plain play with no settings window created.
    QTest::newRow("playing") << QStringList{"confirm"};
    QTest::newRow("settings open") << QStringList{"confirm", "main:Command1"};
    QTest::newRow("settings left") << QStringList{"confirm", "main:Command1", "settings:Command1"};
    QTest::newRow("courses open") << QStringList{"confirm", "main:Command2"};
    QTest::newRow("courses left") << QStringList{"confirm", "main:Command2", "confirm"};
}

// The window system closes the main window (its close box, the window
// manager, the compositor): the program ends, and no window shows again on
// the way out. When a native window goes, Qt's Wayland plugin asks every
// window transient for it to close as well; elsewhere the same requests
// are made here by hand.
void TestNavigation::closingShowsNoWindowAgain()
{
    QFETCH(QStringList, steps);

    App app;
    for (const QString &step : steps)
        app.step(step);
    QSignalSpy end(&app.navigator, &Navigator::programEnded);
    // Fetched before closing and compared by address below, to find the windows that are transient
    // for it.
    QWindow *mainWindow = app.main()->windowHandle();
    // Starts after the steps, so the windows they opened are not in the record.
    ShowRecorder recorder;
    // Closing the QWindow rather than the widget follows the route of a request from the window
    // system.
    mainWindow->close();
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window->transientParent() == mainWindow) {
            // The event is sent straight to the window, so it arrives even if that window is
            // already hidden. For the course window this matters: its close box normally leads
            // back to the main window, which must not happen here.
            QCloseEvent close;
            QApplication::sendEvent(window, &close);
        }
    }
    // Lets queued events and short timers run, so that a window shown late is still recorded.
    QTest::qWait(50);
    QCOMPARE(recorder.shown, QStringList());
    QCOMPARE(end.count(), 1);
    // Some rows never create the settings window: "hidden hidden none" becomes "hidden hidden
    // hidden", and one expected text serves all rows.
    QCOMPARE(app.states().replace(QLatin1String("none"), QLatin1String("hidden")),
             QStringLiteral("hidden hidden hidden"));
}

void TestNavigation::heldKeysGoDarkWhenTheKeyboardLeaves_data()
{
    QTest::addColumn<QString>("away"); // how the keyboard leaves the main window
    QTest::addColumn<QString>("back"); // and how it comes back
    QTest::addColumn<int>("key");

    const struct {
        const char *name;
        const char *away;
        const char *back;
    } ways[] = {
        {"another window", "other", "main"},
        {"settings window", "main:Command1", "settings:Command1"},
        {"course window", "main:Command2", "confirm"},
    };
    const struct {
        const char *name;
        int key;
    } keys[] = {{"A", Qt::Key_A}, {"Enter", Qt::Key_Return}, {"Space", Qt::Key_Space}};
    for (const auto &way : ways) {
        for (const auto &key : keys)
            QTest::addRow("%s, %s held", way.name, key.name) << way.away << way.back << key.key;
    }
}

// A key held while another window takes the keyboard comes up there: its
// cap goes dark at once, with no beep and nothing else that a release does
// (an Enter released on a wrong answer costs 200 points).
void TestNavigation::heldKeysGoDarkWhenTheKeyboardLeaves()
{
    QFETCH(QString, away);
    QFETCH(QString, back);
    QFETCH(int, key);
    if (away == u"other" && compositorDecides())
        QSKIP("activation belongs to the compositor on Wayland");

    App app;
    app.confirm();
    app.random.forceSlot(0, 42);
    app.startGame();
    QTest::keyClicks(app.main()->findChild<QLineEdit *>(QStringLiteral("Text1")), QStringLiteral("x"));
    app.main()->activateWindow();
    QTRY_VERIFY(compositorDecides() || app.main()->isActiveWindow());

    QTest::keyPress(app.main()->windowHandle(), Qt::Key(key));
    QCOMPARE(app.litCaps().size(), 1);
    const QString score = app.mainCaption("tokuten");
    app.beeper.take();

    QWidget other;
    other.setObjectName(QStringLiteral("other"));
    QWidget *keyboardNow = &other;
    if (away == u"other") {
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!app.main()->isActiveWindow());
    } else {
        app.step(away);
        keyboardNow = away == u"main:Command1" ? app.settings() : &app.courses();
    }
    QCOMPARE(app.litCaps(), QStringList());
    // The release goes where the keyboard is now.
    QTest::keyRelease(keyboardNow->windowHandle(), Qt::Key(key));

    if (back == u"main")
        app.main()->activateWindow();
    else
        app.step(back);
    QTRY_VERIFY(compositorDecides() || app.main()->isActiveWindow());
    app.main()->keys().settle();
    QCOMPARE(app.litCaps(), QStringList());
    QCOMPARE(app.beeper.take(), 0);
    QCOMPARE(app.mainCaption("tokuten"), score);
}

void TestNavigation::courseCloseBoxAtStartUpEnds()
{
    App app;
    QSignalSpy end(&app.navigator, &Navigator::programEnded);
    app.courses().close();
    QCOMPARE(end.count(), 1);
    QVERIFY(!app.courses().isVisible());
    // Closing at this point must not create the main window on the way out.
    QVERIFY(!app.main());
}

void TestNavigation::courseCloseBoxLaterConfirms()
{
    App app;
    app.confirm();
    app.click(app.main(), "Command2");
    // Another course is picked before the close box is used, to show that closing keeps the choice
    // instead of cancelling it.
    app.click(&app.courses(), "Command2");
    QSignalSpy end(&app.navigator, &Navigator::programEnded);
    app.courses().close();
    QCOMPARE(end.count(), 0);
    QCOMPARE(app.states(), QStringLiteral("hidden shown+enabled none"));
    QCOMPARE(app.courses().currentCourse(), std::optional<Course>(Course::A));
}

void TestNavigation::mainWindowLooks()
{
    App app;
    app.confirm();
    MainWindow *w = app.main();
    QVERIFY(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::Tool));
    QVERIFY(w->windowIcon().availableSizes().contains(QSize(32, 32)));
    QCOMPARE(w->windowIcon().pixmap(32, 32).toImage().format() == QImage::Format_Indexed8
                 || w->windowIcon().pixmap(32, 32).toImage().colorCount() <= 256,
             true);
    QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("Command1"))->iconSize(), QSize(47, 11));
    QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("Command2"))->iconSize(), QSize(50, 11));
    QCOMPARE(w->findChild<PictureBox *>(QStringLiteral("Picture1"))->picture()->size(), QSize(435, 192));
}

// The course and settings windows stay in front of the main window: they
// are transient for it, yet no QWidget children of it, which would disable
// them along with it.
void TestNavigation::secondaryWindowsAreTransientForMain()
{
    App app;
    // At start-up there is no main window to be transient for; the link is made later.
    QVERIFY(!app.courses().windowHandle()->transientParent());
    app.confirm();
    app.click(app.main(), "Command2");
    QCOMPARE(app.courses().windowHandle()->transientParent(), app.main()->windowHandle());
    // The main window is disabled while the course window is open, so it has to be confirmed
    // before Command1 can be clicked.
    app.confirm();
    app.click(app.main(), "Command1");
    QCOMPARE(app.settings()->windowHandle()->transientParent(), app.main()->windowHandle());
    for (QWidget *w : {static_cast<QWidget *>(&app.courses()), app.settings()}) {
        QVERIFY(!w->parentWidget());
        QVERIFY(w->windowFlags().testFlag(Qt::Tool));
    }
    // The two states differ while both windows are shown, which would be impossible if the
    // settings window were a child of the disabled one.
    QVERIFY(app.settings()->isEnabled());
    QVERIFY(!app.main()->isEnabled());
}

void TestNavigation::activatingDisabledMainWindow_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("front"); // the window that ends up active

    QTest::newRow("settings open") << QStringList{"confirm", "main:Command1"} << "Form2";
    QTest::newRow("courses open") << QStringList{"confirm", "main:Command2"} << "Form3";
    QTest::newRow("playing") << QStringList{"confirm"} << "form1";
    QTest::newRow("settings left") << QStringList{"confirm", "main:Command1", "settings:Command1"} << "form1";
}

// Activating the disabled main window (a click on it, say) hands the
// activation on to the open window, as a modal dialog would.
void TestNavigation::activatingDisabledMainWindow()
{
    if (compositorDecides())
        QSKIP("activation and minimising belong to the compositor on Wayland");
    QFETCH(QStringList, steps);
    QFETCH(QString, front);

    App app;
    for (const QString &step : steps)
        app.step(step);
    // The open window has the activation, and whatever its coming set off
    // is over, before the main window is activated.
    QTRY_VERIFY(QApplication::activeWindow());
    // activeWindow() can be null while the activation moves between windows, so each comparison of
    // its name is preceded by a wait for a window to be active.
    QTRY_COMPARE(QApplication::activeWindow()->objectName(), front);
    QCoreApplication::processEvents();
    // If the main window is already active, activating it changes no focus and there is no signal
    // to wait for. Otherwise the signal naming its handle must be seen, or the check of the front
    // window would pass before the activation had even reached the main window.
    const bool mainActive = QApplication::activeWindow() == app.main();
    QSignalSpy activations(qApp, &QGuiApplication::focusWindowChanged);
    app.main()->activateWindow();
    if (!mainActive)
        QTRY_VERIFY(activations.contains(QVariantList{QVariant::fromValue(app.main()->windowHandle())}));
    QTRY_VERIFY(QApplication::activeWindow());
    QTRY_COMPARE(QApplication::activeWindow()->objectName(), front);
    // It stays there.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow()->objectName(), front);
    QVERIFY(app.invariantHolds());
}

void TestNavigation::minimisedMainWindowComesBack_data()
{
    QTest::addColumn<QStringList>("steps"); // the main window is minimised before the last step

    QTest::newRow("閉じる") << QStringList{"confirm", "main:Command1", "settings:Command1"};
    QTest::newRow("settings close box") << QStringList{"confirm", "main:Command1", "settings:close"};
    QTest::newRow("決　　定") << QStringList{"confirm", "main:Command2", "confirm"};
    QTest::newRow("courses close box") << QStringList{"confirm", "main:Command2", "courses:close"};
}

// Every way back to the main window shows it restored and active, even if
// it was minimised meanwhile.
void TestNavigation::minimisedMainWindowComesBack()
{
    if (compositorDecides())
        QSKIP("activation and minimising belong to the compositor on Wayland");
    QFETCH(QStringList, steps);

    App app;
    // The last step is the one that leads back; it is held over until the main window has been
    // minimised.
    const QString last = steps.takeLast();
    for (const QString &step : steps)
        app.step(step);
    app.main()->setWindowState(Qt::WindowMinimized);
    // Makes sure the window was minimised to begin with, so that the checks after the last step
    // prove a restore.
    QVERIFY(app.main()->isMinimized());
    app.step(last);
    // The restore is expected as soon as the step returns; the activation comes through the window
    // system and is waited for.
    QVERIFY(!app.main()->isMinimized());
    QVERIFY(app.main()->isVisible());
    QVERIFY(app.main()->isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), app.main());
    QVERIFY(app.invariantHolds());
}

void TestNavigation::minimisedSecondaryWindowComesBack_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("window");

    // With no steps there is no main window yet, so the course window has to come back by itself.
    QTest::newRow("course window at start-up") << QStringList{} << "Form3";
    QTest::newRow("course window over the main window") << QStringList{"confirm", "main:Command2"} << "Form3";
    QTest::newRow("settings window") << QStringList{"confirm", "main:Command1"} << "Form2";
}

// The course and settings windows have no minimise box and no task-bar
// button: minimised by the window manager anyway, they come back at once.
void TestNavigation::minimisedSecondaryWindowComesBack()
{
    if (compositorDecides())
        QSKIP("activation and minimising belong to the compositor on Wayland");
    QFETCH(QStringList, steps);
    QFETCH(QString, window);

    App app;
    for (const QString &step : steps)
        app.step(step);
    // Picked after the steps have run, since the settings window is created by one of them.
    QWidget *w = window == u"Form3" ? static_cast<QWidget *>(&app.courses()) : app.settings();
    w->setWindowState(Qt::WindowMinimized);
    // Waits, because the window may be restored from the event loop and not within the call above.
    QTRY_VERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());
    QVERIFY(w->isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), w);
    QVERIFY(app.invariantHolds());
}

// One QApplication serves all the tests, so each App has to be gone when its test ends, or its
// windows would turn up in later searches of the top-level windows. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
