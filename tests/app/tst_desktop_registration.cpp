#include "app/DesktopRegistration.h"

#include <QGuiApplication>
#include <QTest>

#ifdef Q_OS_WIN
#include <objbase.h>
#include <shobjidl.h>
#endif

// The game's id as the desktop reads it back: the desktop entry's name, or
// on Windows the process's AppUserModelID, which the taskbar groups by.
class TestDesktopRegistration : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theDesktopKnowsTheGame();
};

namespace {

QString registeredId()
{
#ifdef Q_OS_WIN
    PWSTR id = nullptr;
    if (FAILED(GetCurrentProcessExplicitAppUserModelID(&id)))
        return QString();
    const QString result = QString::fromWCharArray(id);
    CoTaskMemFree(id);
    return result;
#else
    return QGuiApplication::desktopFileName();
#endif
}

} // namespace

void TestDesktopRegistration::theDesktopKnowsTheGame()
{
    const QString id = QStringLiteral("io.github.quorave.quorave");
    QVERIFY(registeredId() != id);
    quorave::registerWithDesktop(id);
    QCOMPARE(registeredId(), id);
}

QTEST_MAIN(TestDesktopRegistration)
#include "tst_desktop_registration.moc"
