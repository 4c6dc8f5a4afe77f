#include "app/DesktopRegistration.h"

#include <QGuiApplication>
#include <QTest>

#include <optional>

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

// Empty where none is set; nullopt where the system keeps none (Wine).
std::optional<QString> registeredId()
{
#ifdef Q_OS_WIN
    PWSTR id = nullptr;
    const HRESULT result = GetCurrentProcessExplicitAppUserModelID(&id);
    if (result == E_NOTIMPL)
        return std::nullopt;
    if (FAILED(result) || !id)
        return QString();
    const QString registered = QString::fromWCharArray(id);
    CoTaskMemFree(id);
    return registered;
#else
    return QGuiApplication::desktopFileName();
#endif
}

} // namespace

void TestDesktopRegistration::theDesktopKnowsTheGame()
{
    const QString id = QStringLiteral("io.github.quorave.quorave");
    if (!registeredId())
        QSKIP("this system keeps no AppUserModelID for a process");
    QVERIFY(registeredId() != id);
    quorave::registerWithDesktop(id);
    QCOMPARE(registeredId(), id);
}

QTEST_MAIN(TestDesktopRegistration)
#include "tst_desktop_registration.moc"
