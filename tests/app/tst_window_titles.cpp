// What the window system shows as each window's title: the game's name
// everywhere, spelled as the game spells it. The main window's title is
// its own; the course and settings windows have none, and the application's
// display name stands in. Runs on X11 (a private Xvfb) and reads the titles
// the window manager and task switchers read.

#include "app/GameIdentity.h"
#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/SettingsNavigation.h"
#include "courses/CourseWindow.h"
#include "settings/SettingsWindow.h"
#include "support/CountingBeeper.h"
#include "support/FakeRandom.h"

#include <QAccessible>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace quorave;
using namespace quorave::testing;

namespace {

// A property of the window's X11 window, as xprop prints it.
QString xProperty(QWidget *window, const char *property)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window->winId()), QString::fromLatin1(property)});
    if (!xprop.waitForFinished(10000))
        return QStringLiteral("<xprop did not answer>");
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

} // namespace

class TestWindowTitles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void titles_data();
    void titles();
};

void TestWindowTitles::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("reads X11 window properties");
    identifyGame();
}

void TestWindowTitles::titles_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("ownTitle");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("course window") << QStringLiteral("Form3") << QString() << QStringLiteral("レベル設定");
    QTest::newRow("main window") << QStringLiteral("form1") << QStringLiteral("QUORAVE") << QStringLiteral("QUORAVE");
    QTest::newRow("settings window") << QStringLiteral("Form2") << QString() << QStringLiteral("入力設定");
}

void TestWindowTitles::titles()
{
    QFETCH(QString, window);
    QFETCH(QString, ownTitle);
    QFETCH(QString, accessibleName);

    CountingBeeper beeper;
    FakeRandom random;
    SpellingStore spellings;
    Navigator navigator(beeper, random, spellings);
    navigator.start();
    QWidget *shown = &navigator.courseWindow();
    if (window != u"Form3") {
        QTest::mouseClick(navigator.courseWindow().findChild<QPushButton *>(QStringLiteral("Command5")),
                          Qt::LeftButton);
        shown = navigator.mainWindow();
    }
    if (window == u"Form2") {
        QTest::mouseClick(navigator.mainWindow()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        shown = navigator.settings()->settingsWindow();
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(shown->objectName(), window);

    QCOMPARE(shown->windowTitle(), ownTitle);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), accessibleName);
    QCOMPARE(xProperty(shown, "_NET_WM_NAME"), QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"QUORAVE\""));
    // The window class, which the desktop entry names, stays the
    // application's name (the instance is the program's file name).
    const QString windowClass = xProperty(shown, "WM_CLASS");
    QVERIFY2(windowClass.endsWith(QStringLiteral(", \"quorave\"")), qPrintable(windowClass));
}

QTEST_MAIN(TestWindowTitles)
#include "tst_window_titles.moc"
