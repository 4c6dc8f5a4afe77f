#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace quorave::testing {

// Keys typed as a player's keyboard sends them, through the window system
// of the session the test runs in (tests/support/with-input-method.sh): a
// compositor's virtual keyboard under Wayland (wtype), the X server's test
// keyboard under X11 (xdotool). An input method sees them as it sees a
// real keyboard's. Key names are X keysyms ("Return", "BackSpace").
class SessionKeyboard
{
public:
    static bool isWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

    // Whether the tool of this session's window system is there.
    static bool available() { return !QStandardPaths::findExecutable(tool()).isEmpty(); }

    // Types `text` key by key; waits for the tool, not for the window.
    static bool type(const QString &text)
    {
        return run(isWayland()
                       ? QStringList{QStringLiteral("-d"), QStringLiteral("30"), text}
                       : QStringList{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    }
    static bool key(const QString &name)
    {
        return run(isWayland() ? QStringList{QStringLiteral("-k"), name} : QStringList{QStringLiteral("key"), name});
    }

private:
    static QString tool() { return isWayland() ? QStringLiteral("wtype") : QStringLiteral("xdotool"); }
    static bool run(const QStringList &arguments) { return QProcess::execute(tool(), arguments) == 0; }
};

} // namespace quorave::testing
